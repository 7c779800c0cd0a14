#pragma once
// Rows of the coverage attribute tables follow the features: the feature
// attribute hooks add a row when a node, point, arc or polygon is made and
// remove it when its record goes, unless the attributes-disabled switch is
// on (bulk work that builds the rows afterwards with CreateAttTables). A new
// free point takes the tools' point type (feNewPointType).
namespace cov {

bool AttsDisabled();
void SetAttsDisabled(bool a_disabled);

} // namespace cov

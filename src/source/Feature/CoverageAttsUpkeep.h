#pragma once
// Rows of the coverage attribute tables follow the features: the feature
// attribute hooks add a row when a node, point, arc or polygon is made and
// remove it when its record goes, unless AttsDisabled is set (bulk work that
// builds the rows afterwards).
namespace cov {

extern bool AttsDisabled;

} // namespace cov

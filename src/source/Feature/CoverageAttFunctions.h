#pragma once
// GSSHA and GSSHA storm drain coverages keep an arc's type twice: in its own
// record (the old type, a feature type code) and in the "Type" column of the
// arc table. These keep the two in step and make the rows of a coverage.
#include "zylng/geometry/Pt.h"

struct farcrec;
namespace zyl {
class coveragerec;
}

namespace cov {

// The "Type" value the arc's old type stands for; the old type itself
// outside GSSHA and GSSHA storm drain coverages.
int ConvertArcTypeToNew(const farcrec *a_arc);
// Sets the arc's old type from its "Type" cell.
void ConvertArcTypeToOld(farcrec *a_arc);
// The "Type" of the arc's end nodes (and their own type in a GSSHA coverage,
// with storm drain node defaults) from the arc.
void SetGsshaPtNodeType(farcrec *a_arc);
// No other GSSHA pipe ends at the arc's first node.
bool IsUpstreamPipe(const farcrec *a_arc);
// A node of the GSSHA model's coverage lies, in plan, nearer than a grid cell
// (else a tenth of the arc's length).
bool IsNearGsshaNode(const farcrec *a_arc, const Pt3d &a_location);
// Rows for every node, point and arc of the coverage (null: the active one)
// that lacks one; the result of the last progress call.
bool CreateAttTables(zyl::coveragerec *a_coverage = nullptr);

} // namespace cov

// Old type 1, 8, 12, 13, 30 or 31, or a GSSHA "Type" cell of 2 or 3.
bool feIsChannelArc(const farcrec *a_arc);

#pragma once

struct fpolyrec;
struct tinrecord;
namespace zyl {
class coveragerec;
}

// Adds one plain arc per boundary edge of the TIN to the coverage, reusing a
// coverage point within 1e-6 of a corner (an arc vertex becomes a node),
// builds polygons from those arcs and answers the coverage's first polygon
// other than the universal one; null without a TIN or boundary.
fpolyrec *tnBoundaryEdgesToArcs(zyl::coveragerec &coverage, const tinrecord *tin);

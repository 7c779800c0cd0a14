#pragma once

#include "zylng/geometry/Pt.h"

// The Swap triangle edges tool: in the active TIN's triangle under the
// window point, the edge nearest the point (the lower edge on a tie) is
// swapped with its neighbour's when it lies within 10 pixels and the two
// make a convex quadrilateral. Beeps when nothing was swapped.
void tnSwapEdgeAtPoint(const Pt2i &screen);

#pragma once

#include "zylng/geometry/Pt.h"

// The Add Vertices tool: a vertex of the active TIN at the world point under
// the window point, inserted into the triangle holding it or, outside the
// triangulation, joined to the boundary when the options ask for it and
// digitizing mode is off. Answers the z used, or the default z when nothing
// was added.
double tnAddVertexAtCursor(const Pt2i &screen);

#pragma once

#include "Shared1/graphics/displayattribute.h"

// The 2-D grid's display attributes (settings section "TwoDGrid Display"):
// nodes, cells, the grid boundary, inactive cells, nodal elevations and the
// orientation (IJ) indices. Cells and the boundary are shown at start.
extern zyl::displayattribute g_2Dgridnodeatt;
extern zyl::displayattribute g_2Dgridcellatt;
extern zyl::displayattribute g_2Dgridboundaryatt;
extern zyl::displayattribute g_2Dgridinactivecellatt;
extern zyl::displayattribute g_2Dgridnodalelevationsatt;
extern zyl::displayattribute g_2Dgridorientationindicesatt;

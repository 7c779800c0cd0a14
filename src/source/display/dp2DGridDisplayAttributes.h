#pragma once

#include "Shared1/graphics/displayattribute.h"

// The display attributes of the 2-D grid's items; the display options and
// the settings file set them. The cells and the boundary are shown at
// first, the other items when a page shows them.
extern zyl::displayattribute g_2Dgridcellatt;
extern zyl::displayattribute g_2Dgridboundaryatt;
// The nodes (a point attribute).
extern zyl::displayattribute g_2Dgridnodeatt;
// Inactive cells (a line attribute); while shown, inactive cells and nodes
// are also labelled, marked and counted.
extern zyl::displayattribute g_2Dgridinactivecellatt;
extern zyl::displayattribute g_2Dgridembankmentedgesatt;
extern zyl::displayattribute g_2Dgridnodalelevationsatt;
extern zyl::displayattribute g_2Dgridscalarsatt;
extern zyl::displayattribute g_2Dgridwetlandcellsatt;
extern zyl::displayattribute g_2DgridDepressionMaskCellsAtt;
extern zyl::displayattribute g_2Dgridlakecellsattminarea;
extern zyl::displayattribute g_2Dgridlakecellsattinitarea;
extern zyl::displayattribute g_2Dgridlakecellsattmaxarea;
extern zyl::displayattribute g_2Dgridflowvectorsatt;
extern zyl::displayattribute g_2Dgriddigitaldamsatt;
extern zyl::displayattribute g_2Dgridstreamboundaryatt;
// The (i,j) labels of the grid's cells or nodes.
extern zyl::displayattribute g_2Dgridorientationindicesatt;

// The "Cells" style of the 2-D grid display ("g_2Dgridblockstyle"):
// 0 "Smoothed", 1 "Blocked".
extern int g_2Dgridblockstyle;

// The vertical scale of CE-QUAL-W2 grids ("g_2Dgridplotzscale").
extern double g_2Dgridplotzscale;

#pragma once

#include "Shared1/graphics/displayattribute.h"

// The display attributes of the 2-D grid's items; the display options and
// the settings file set them. The cells and the boundary are shown at
// first, the other items when a page shows them.
extern zyl::displayattribute g_2dgridcellatt;
extern zyl::displayattribute g_2dgridboundaryatt;
extern zyl::displayattribute g_2dgridnodeatt;
extern zyl::displayattribute g_2dgridinactiveatt;
extern zyl::displayattribute g_2dgridembankmentatt;
extern zyl::displayattribute g_2dgridelevationatt;
extern zyl::displayattribute g_2dgridscalaratt;
extern zyl::displayattribute g_2dgridwetlandatt;
extern zyl::displayattribute g_2dgriddepressionatt;
extern zyl::displayattribute g_2dgridlakeminatt;
extern zyl::displayattribute g_2dgridlakeinitatt;
extern zyl::displayattribute g_2dgridlakemaxatt;
extern zyl::displayattribute g_2dgridflowvectoratt;
extern zyl::displayattribute g_2dgriddigitaldamatt;
extern zyl::displayattribute g_2dgridstreamboundaryatt;

// The "Cells" style of the 2-D grid display ("g_2Dgridblockstyle"):
// 0 "Smoothed", 1 "Blocked".
extern int g_2Dgridblockstyle;

#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/graphics/displayattribute.h"

// The drawing grid of the plan view (settings section "Display Grid", where
// a key names the value), with the initial values the settings reader keeps
// when a key is missing. Snapping to it is `g_snaptogrid`.

// World units between grid positions.
extern double g_gridspacing;
// Grid lines and points every so many grid positions.
extern int g_gridlinespacing;
extern int g_gridpointspacing;
extern bool g_displaygridlines;
extern bool g_displaygridpoints;
extern zyl::Color4 g_gridcolor;
// The coordinate texts of the grid lines, every so many lines.
extern zyl::displayattribute g_xgridlinetextatt;
extern zyl::displayattribute g_ygridlinetextatt;
extern int g_xgridsteptext;
extern int g_ygridsteptext;
// The X-Y axis and its line increment; no settings keys.
extern bool g_displaygridaxis;
extern int g_gridaxisspacing;
// Any part of the grid is drawn: lines, points or the axis.
extern bool g_displaygrid;

// What `g_displaygrid` follows.
bool dpDrawingGridShown(bool lines, bool points, bool axis);

#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/graphics/displayattribute.h"

// The drawing grid of the plan view: lines, points and coordinate texts
// every so many grid spacings, and the X-Y axis. Settings section "Display
// Grid" keeps all but the axis values; snapping to the grid is
// `g_snaptogrid` (dpDisplayAttributes.h).

// The base spacing in world units.
extern double g_gridspacing;
// The colour of the lines, points and axis.
extern zyl::Color4 g_gridcolor;
extern bool g_displaygridlines;
// Lines every so many base spacings.
extern int g_gridlinespacing;
extern bool g_displaygridpoints;
extern int g_gridpointspacing;
// The labels of the vertical (x) and horizontal (y) lines: text attributes,
// hidden and black at start.
extern zyl::displayattribute g_xgridlinetextatt;
extern zyl::displayattribute g_ygridlinetextatt;
// Every so many lines get a label.
extern int g_xgridsteptext;
extern int g_ygridsteptext;
// The X-Y axis and its tick spacing in base spacings; not kept in the
// settings file.
extern bool g_displaygridaxis;
extern int g_gridaxisspacing;
// The grid is drawn at all.
extern bool g_displaygrid;

// The grid is drawn when its lines, its points or the axis are.
void dpUpdateDisplayGridFlag();

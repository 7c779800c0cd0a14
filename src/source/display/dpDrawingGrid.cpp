#include "source/display/dpDrawingGrid.h"

#include "source/display/dpDisplayAttributes.h"

double g_gridspacing = 10.0;
int g_gridlinespacing = 5;
int g_gridpointspacing = 1;
bool g_displaygridlines = false;
bool g_displaygridpoints = false;
zyl::Color4 g_gridcolor{};
zyl::displayattribute g_xgridlinetextatt = dpHiddenGridAttribute(zyl::TEXT_ATT, 1, 0, 0);
zyl::displayattribute g_ygridlinetextatt = dpHiddenGridAttribute(zyl::TEXT_ATT, 1, 0, 0);
int g_xgridsteptext = 1;
int g_ygridsteptext = 1;
bool g_displaygridaxis = false;
int g_gridaxisspacing = 5;
bool g_displaygrid = false;

bool dpDrawingGridShown(bool lines, bool points, bool axis) { return lines || points || axis; }

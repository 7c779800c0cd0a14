#pragma once

#include "Shared1/graphics/displayattribute.h"

// The display attributes of the DEM's NODATA and depression cells; the
// display options and the settings file set them.
extern zyl::displayattribute g_demnodatacellatt;
extern zyl::displayattribute g_demdepressioncellatt;
// Flat cells, and the watershed and stream cells of the terrain engine's
// results; hidden until the settings or a page show them.
extern zyl::displayattribute g_demflatcellatt;
extern zyl::displayattribute g_demwatershedatt;
extern zyl::displayattribute g_demstreamatt;
// The DEM's cell points, drawn every display step; hidden until shown.
extern zyl::displayattribute g_dempointatt;

// Whether the rainfall, land use and soil type grids are drawn.
extern bool g_displaydemrainfallgrids;
extern bool g_displaydemlandusegrids;
extern bool g_displaydemsoiltypegrids;
// Whether drainage basins are filled with their own patterns.
extern bool g_displaydembasinpatterns;

#pragma once

#include "Shared1/graphics/displayattribute.h"

#include <array>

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

// Flow directions and flow accumulation; hidden until shown.
extern zyl::displayattribute g_demflowdirectionatt;
extern zyl::displayattribute g_demflowaccumulationatt;
// Accumulation at or below this is not drawn.
extern double g_demminaccumdisplay;
// Whether drainage basins are colour filled, and then only along their
// boundary.
extern bool g_demcolorfillbasinsatt;
extern bool g_demfillbasinboundaryonlyatt;

// Flow accumulation is coloured by up to five intervals: the colours, the
// lower bounds (not stored anywhere) and how many are in use.
extern std::array<zyl::displayattribute, 5> g_accumatt;
extern std::array<double, 5> g_accumintervals;
extern int g_accumintervalcount;

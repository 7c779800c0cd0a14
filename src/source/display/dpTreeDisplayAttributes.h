#pragma once

#include "Shared1/graphics/displayattribute.h"

#include <array>

// The hydrologic tree's program-wide display attributes (settings section
// "HEC-1"), with the initial values the settings reader keeps when a key is
// missing.

// Element symbols.
extern zyl::displayattribute g_outlettreeatt;
extern zyl::displayattribute g_sinktreeatt;
extern zyl::displayattribute g_sourcetreeatt;
extern zyl::displayattribute g_reservoirtreeatt;
extern zyl::displayattribute g_basintreeatt;
extern zyl::displayattribute g_diversiontreeatt;
// Connection lines to the downstream element.
extern zyl::displayattribute g_displayoutletconnections;
extern zyl::displayattribute g_displaybasinconnections;
extern zyl::displayattribute g_displaydivertconnections;
// The font and colour of every tree label.
extern zyl::displayattribute g_hectreenamesatt;
// The symbol at a drainage basin's centroid (drainage display options).
extern zyl::displayattribute g_basincentroidatt;
// The hydrograph icons of the tree's elements are marked (section "HEC-1").
extern int g_displayhydroicons;
// Tree icons scale with the view (section "HEC-1").
extern bool g_autoscaletreeicons;
// The size of the diversion arrows (section "HEC-1").
extern int g_diversionarrowsize;
// The hydrograph icons are as high as they are wide; no settings key.
extern int g_squarehydroicons;
// The hydrograph plots show their legend and labels (section "HEC-1").
extern int g_hydrolegend;
extern int g_hydrolabels;
// Which of the ratios 1 to 9 the hydrographs show; no settings key.
extern std::array<int, 9> g_displayratios;

#pragma once

#include "Shared1/graphics/displayattribute.h"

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

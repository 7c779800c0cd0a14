#pragma once

#include "Shared1/graphics/displayattribute.h"

// The drainage basin labels' program-wide settings (drainage display
// options): which values a basin's label block shows, its text and fill.
// The value switches start off until the settings or the page show them.

extern zyl::displayattribute g_basinidsatt;
extern zyl::displayattribute g_basinnameatt;
extern zyl::displayattribute g_cnatt;
extern zyl::displayattribute g_averageprecipatt;
// Unit texts follow the values.
extern zyl::displayattribute g_showunitsatt;
extern zyl::displayattribute g_basinareasatt;
extern zyl::displayattribute g_basinslopesatt;
extern zyl::displayattribute g_overlanddistancesatt;
extern zyl::displayattribute g_basinaspectatt;
extern zyl::displayattribute g_basinlengthsatt;
extern zyl::displayattribute g_basinperimtersatt;
extern zyl::displayattribute g_basinshapesatt;
extern zyl::displayattribute g_basinsinuosityatt;
extern zyl::displayattribute g_basinelevationatt;
extern zyl::displayattribute g_maxflowdistanceatt;
extern zyl::displayattribute g_maxflowslopeatt;
extern zyl::displayattribute g_maxstreamlengthatt;
extern zyl::displayattribute g_maxstreamslopeatt;
extern zyl::displayattribute g_centroidtomfdistanceatt;
extern zyl::displayattribute g_centroidmfdstreamdistanceatt;
extern zyl::displayattribute g_centroidslopemfdsdatt;
extern zyl::displayattribute g_streamlengthsatt;
extern zyl::displayattribute g_streamslopesatt;
// The colour behind the label texts, when shown.
extern zyl::displayattribute g_colorfillbasinatt;
// The labels' font and colour.
extern zyl::displayattribute g_basinattributeatt;
// The "Basin RC's (runoff coefficents)" check box, set once runoff
// coefficients are computed; no settings key.
extern bool g_showbasinrunoffcoefficients;
// Whether the drainage flow patterns are drawn.
extern bool g_displayflowpatterns;

#pragma once
// Selecting the hydrographs of the hydrologic tree by their icons, all at
// once, and showing the selection.
#include "zylng/geometry/Pt.h"

struct Terminus;

// In the hydrologic modelling module the Select Tree Hydrograph tool becomes
// the tool state (without the full tool switch); with `a_openPlot` a new
// hydrograph plot window opens.
void seShowHydrographSelection(bool a_openPlot);
// The outlet whose first (second) shown hydrograph icon holds the click has
// that hydrograph toggled: an absent entry is appended, a listed one removed
// only with `a_remove`.
bool sePickOutletHydrograph(Terminus *&a_outlet, const Pt2i &a_click, bool a_remove);
bool sePickOutletHydrograph2(Terminus *&a_outlet, const Pt2i &a_click, bool a_remove);
// Every hydrograph of the active tree, outlet by outlet: its basins', its
// first and second, then its diversions', each added once.
void seSelectAllHydrographs();

#pragma once

#include <functional>

// Opens a new hydrograph plot of the selected hydrographs in a new plot
// window. The plot windows install it; until they do, nothing opens.
void EPlotHydrographOpenNew();
std::function<void()> &EPlotHydrographOpenNewHook();

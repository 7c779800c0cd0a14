#pragma once

#include "source/display/dpDatasetContourOptions.h"

#include <array>
#include <functional>
#include <string>

// What the buttons of the TIN and DEM display options pages do to the data,
// without a window. Each answers the information message the page shows,
// empty when there is none.

// The contour options of the active TIN's active dataset, named after the
// dataset; on OK they also become the general contour options. Nothing
// happens without a dataset or without options of its own.
std::string dpEditTinContourOptions(const dpRunDatasetContourOptions &runDialog);
// The DEM contour options, named after the active DEM.
std::string dpEditDemContourOptions(const dpRunDatasetContourOptions &runDialog);

// The soil type and land use display options dialogs, installed by the
// windows that own them; true on OK.
std::function<bool()> &dpRunSoilTypeDispOptsHook();
std::function<bool()> &dpRunLandUseDispOptsHook();
// Refreshes the soil type (land use) map and runs its dialog when the map
// holds an entry (and, for land uses, the land use table too).
std::string dpEditSoilTypeDisplay();
std::string dpEditLandUseDisplay();

// The number of accumulation intervals in use: every value of magnitude at
// least 1e-6, wherever it stands.
int dpCountAccumulationIntervals(const std::array<double, 5> &values);

// The drainage area unit in brackets, as "[acres]".
std::string dpDrainageAreaUnitsLabel();

// Frees the active DEM's cached contour lines so they are built again.
void dpFreeActiveDemContours();

#pragma once

#include "shared/graphics/gl/grNamedLists.h"

#include <string>
#include <utility>
#include <vector>

// The display callbacks of the lists that show the active DEM, by list name:
// its no-data, depression, flat, watershed and stream cells, its cell
// points and its contours, and the rainfall, soil type and land use grids.
const std::vector<std::pair<std::string, grDisplayCallback>> &dpDemDisplayCallbacks();

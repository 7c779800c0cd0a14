#pragma once

#include "shared/graphics/gl/grNamedLists.h"

#include <string>
#include <utility>
#include <vector>

// The display callbacks of the lists that show the active DEM, by list name:
// its no-data, depression, flat, watershed and stream cells and its
// contours.
const std::vector<std::pair<std::string, grDisplayCallback>> &dpDemDisplayCallbacks();

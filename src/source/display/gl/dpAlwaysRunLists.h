#pragma once

#include "shared/graphics/gl/grNamedLists.h"

#include <string>
#include <utility>
#include <vector>

// The display callbacks of the lists every rebuild runs after the display
// order's categories: the hydrologic tree and the contour legends.
const std::vector<std::pair<std::string, grDisplayCallback>> &dpAlwaysRunDisplayCallbacks();

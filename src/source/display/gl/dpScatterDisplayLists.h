#pragma once

#include "shared/graphics/gl/grNamedLists.h"

#include <string>
#include <utility>
#include <vector>

// The display callbacks of the lists that show the scatter sets, by list
// name: their point values, symbols, numbers and the active set's
// contour colours.
const std::vector<std::pair<std::string, grDisplayCallback>> &dpScatterDisplayCallbacks();

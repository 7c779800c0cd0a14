#pragma once

#include "shared/graphics/gl/grNamedLists.h"

#include <string>
#include <utility>
#include <vector>

// The display callbacks of the lists that show the 2-D grid, by list name:
// its contours, cells, boundary, nodes, inactive cells, GSSHA cell classes,
// embankment edges, flow arrows, pits and stream banks.
const std::vector<std::pair<std::string, grDisplayCallback>> &dp2DGridDisplayCallbacks();

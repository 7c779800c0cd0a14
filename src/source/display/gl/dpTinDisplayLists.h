#pragma once

#include "shared/graphics/gl/grNamedLists.h"

#include <string>
#include <utility>
#include <vector>

// The display callbacks of the lists that show TINs, by list name: the
// triangles, boundaries, vertices, numbers, flat triangles, contours, soils
// and land use and the drainage features.
const std::vector<std::pair<std::string, grDisplayCallback>> &dpTinDisplayCallbacks();

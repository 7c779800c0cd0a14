#pragma once

#include "shared/graphics/gl/grNamedLists.h"

#include <string>
#include <utility>
#include <vector>

// The display callbacks of the lists that show the gages and the feature
// coverages, by list name: gages, rain gages, polygons, arcs, points and
// their symbols, basin centroids, Thiessen polygons and GIS shapes.
const std::vector<std::pair<std::string, grDisplayCallback>> &dpMapDisplayCallbacks();

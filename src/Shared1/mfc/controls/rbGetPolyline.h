#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

// Lets the user click a polyline in the main graphics window until a double
// click; kind 1 is a closed polygon, any other kind an open polyline. True
// with the clicked window points; false, the points untouched, when the
// input was cancelled or nothing was entered.
bool rbGetPolyline(std::vector<Pt2i> &a_points, int a_kind);

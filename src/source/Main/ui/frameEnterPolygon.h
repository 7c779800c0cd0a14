#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

// Lets the user draw a polygon in the main graphics window, after choosing
// how: the points are replaced by the clicked window points. False, with no
// points, when the choice or the polygon was cancelled. The prompt and the
// cross-hair cursor last only while the polygon is entered.
bool frameEnterPolygon(std::vector<Pt2i> &a_points);

#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

// Joins segments, given as start and end pairs of points, end to start into
// lines within the tolerance; with `closed`, each line must come back to its
// first point and ends with it again. False when a point list is not made
// of pairs or, with `closed`, a line stays open (it is kept as it is).
bool cnJoinSegmentsIntoLoops(const std::vector<Pt3d> &segmentPoints,
                             std::vector<std::vector<Pt3d>> &loops, bool closed, double tolerance);

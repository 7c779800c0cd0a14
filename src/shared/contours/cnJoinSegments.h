#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

// Joins segments, given as start and end pairs of points, into lines within
// the tolerance: end to start when `oriented`, else at either end, turning
// segments round as needed. With `closed`, each line must come back to its
// first point and ends with it again. Every segment is used once, so
// duplicated or dangling segments end lines rather than the join. False
// when a point list is not made of pairs or, with `closed`, a line stays
// open (it is kept as it is).
bool cnJoinSegmentsIntoLoops(const std::vector<Pt3d> &segmentPoints,
                             std::vector<std::vector<Pt3d>> &loops, bool closed, double tolerance,
                             bool oriented = true);

#pragma once

#include "zylng/geometry/Pt.h"

// The segment where a level cuts a triangle with values at its corners.
// Values within the tolerance of the level count as lying at it: a corner at
// the level gives a segment to the opposite edge only when the level lies
// more than the tolerance inside the other two values, two corners give
// their edge. False when the level gives no segment.
bool cnTriangleContourSegment(const Pt3d positions[3], const double values[3], double level,
                              Pt3d &start, Pt3d &end, double tolerance);

#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl {
class LaCoordinateSystem;
}

// The horizontal distance between two points of a system: planar in a
// projected or local system; in a geographic system both points are first
// projected into the UTM zone of the first (unconverted when either fails).
double gnGroundDistance(const Pt3d &a_first, const Pt3d &a_second,
                        const zyl::LaCoordinateSystem &a_system);

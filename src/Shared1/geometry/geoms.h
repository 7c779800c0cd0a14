#pragma once
// Small geometric services of the shared library: boxes of point lists,
// coordinate columns, the two angle conventions and quadrilateral orientation.
#include "zylng/geometry/Pt.h"

#include <vector>

namespace zyl {

// An empty list leaves min and max as they were.
void gmExtents2D(const std::vector<Pt3d> &a_points, Pt2d &a_min, Pt2d &a_max);
void gmExtents3D(const std::vector<Pt3d> &a_points, Pt3d &a_min, Pt3d &a_max);
// Stops quietly, the columns filled as far as it got, if memory runs out.
void gmPointsToXYZ(const std::vector<Pt3d> &a_points, std::vector<double> &a_x,
                   std::vector<double> &a_y, std::vector<double> &a_z);
// Degrees counter-clockwise from +x to degrees clockwise from north, and back:
// the rule is its own inverse. The result lies in [0, 360).
double gmConvertAngleBetweenXAndNorth(double a_angle);

// True when pt0-pt1-pt2-pt3 runs counter-clockwise; a degenerate
// quadrilateral does not. Any point type with x and y serves.
template <class P>
bool gmCounterClockwiseQuad(const P &a_pt0, const P &a_pt1, const P &a_pt2, const P &a_pt3) {
    const P *corners[4] = {&a_pt0, &a_pt1, &a_pt2, &a_pt3};
    double twiceArea = 0.0;
    for (int i = 0; i < 4; ++i) {
        const P &p = *corners[i];
        const P &next = *corners[(i + 1) % 4];
        twiceArea += static_cast<double>(p.x) * next.y - static_cast<double>(next.x) * p.y;
    }
    return twiceArea > 0.0;
}

} // namespace zyl

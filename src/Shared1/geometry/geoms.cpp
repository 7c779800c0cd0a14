#include "Shared1/geometry/geoms.h"

#include "zylng/geometry/geoms.h"
#include "zylng/misc/ZyEnsure.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zyl {

void gmExtents2D(const std::vector<Pt3d> &a_points, Pt2d &a_min, Pt2d &a_max) {
    ZY_ENSURE_TRUE_VOID(!a_points.empty());
    a_min = a_max = Pt2d(a_points.front().x, a_points.front().y);
    for (const Pt3d &point : a_points) {
        a_min.x = std::min(a_min.x, point.x);
        a_min.y = std::min(a_min.y, point.y);
        a_max.x = std::max(a_max.x, point.x);
        a_max.y = std::max(a_max.y, point.y);
    }
}

void gmExtents3D(const std::vector<Pt3d> &a_points, Pt3d &a_min, Pt3d &a_max) {
    ZY_ENSURE_TRUE_VOID(!a_points.empty());
    a_min = a_max = a_points.front();
    for (const Pt3d &point : a_points)
        gmAddToExtents(point, a_min, a_max);
}

void gmPointsToXYZ(const std::vector<Pt3d> &a_points, std::vector<double> &a_x,
                   std::vector<double> &a_y, std::vector<double> &a_z) {
    try {
        a_x.resize(a_points.size(), 0.0);
        a_y.resize(a_points.size(), 0.0);
        a_z.resize(a_points.size(), 0.0);
        for (size_t i = 0; i < a_points.size(); ++i) {
            a_x[i] = a_points[i].x;
            a_y[i] = a_points[i].y;
            a_z[i] = a_points[i].z;
        }
    } catch (const std::exception &) {
    }
}

double gmConvertAngleBetweenXAndNorth(double a_angle) {
    // fmod is exact, so this only spares huge angles a near-endless loop and
    // turns infinite ones into NaN instead of a hang.
    a_angle = std::fmod(a_angle, 360.0);
    while (a_angle < 0.0)
        a_angle += 360.0;
    while (a_angle > 360.0)
        a_angle -= 360.0;
    return a_angle <= 90.0 ? 90.0 - a_angle : 450.0 - a_angle;
}

} // namespace zyl

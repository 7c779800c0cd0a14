#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

double g_xyTol = 1e-9;
double g_zTol = 1e-3;

} // namespace

double gmXyTol(bool a_set, double a_value) {
    if (a_set)
        g_xyTol = a_value;
    return g_xyTol;
}

double gmZTol(bool a_set, double a_value) {
    if (a_set)
        g_zTol = a_value;
    return g_zTol;
}

bool gmEqualPointsXY(double a_x1, double a_y1, double a_x2, double a_y2, double a_tol) {
    const double dx = a_x1 - a_x2;
    const double dy = a_y1 - a_y2;
    if (std::fabs(dx) > a_tol || std::fabs(dy) > a_tol)
        return false;
    return std::sqrt(dx * dx + dy * dy) <= a_tol;
}

bool gmEqualPointsXY(double a_x1, double a_y1, double a_x2, double a_y2) {
    return gmEqualPointsXY(a_x1, a_y1, a_x2, a_y2, gmXyTol());
}

bool gmEqualPointsXY(const Pt3d &a_p1, const Pt3d &a_p2, double a_tol) {
    return gmEqualPointsXY(a_p1.x, a_p1.y, a_p2.x, a_p2.y, a_tol);
}

bool gmEqualPointsXYZ(double a_x1, double a_y1, double a_z1, double a_x2, double a_y2,
                      double a_z2) {
    return gmEqualPointsXYZ(Pt3d(a_x1, a_y1, a_z1), Pt3d(a_x2, a_y2, a_z2), gmXyTol());
}

bool gmEqualPointsXYZ(const Pt3d &a_p1, const Pt3d &a_p2, double a_tol) {
    return std::fabs(a_p1.x - a_p2.x) <= a_tol && std::fabs(a_p1.y - a_p2.y) <= a_tol &&
           std::fabs(a_p1.z - a_p2.z) <= a_tol;
}

double gmXyDistance(double a_x1, double a_y1, double a_x2, double a_y2) {
    const double dx = a_x1 - a_x2;
    const double dy = a_y1 - a_y2;
    return std::sqrt(dx * dx + dy * dy);
}

double gmXyDistance(const Pt3d &a_p1, const Pt3d &a_p2) {
    return gmXyDistance(a_p1.x, a_p1.y, a_p2.x, a_p2.y);
}

double gmSquaredXyDistance(const Pt3d &a_p1, const Pt3d &a_p2) {
    const double dx = a_p1.x - a_p2.x;
    const double dy = a_p1.y - a_p2.y;
    return dx * dx + dy * dy;
}

void gmAddToExtents(const Pt3d &a_pt, Pt3d &a_min, Pt3d &a_max) {
    a_min.x = std::min(a_min.x, a_pt.x);
    a_min.y = std::min(a_min.y, a_pt.y);
    a_min.z = std::min(a_min.z, a_pt.z);
    a_max.x = std::max(a_max.x, a_pt.x);
    a_max.y = std::max(a_max.y, a_pt.y);
    a_max.z = std::max(a_max.z, a_pt.z);
}

double gmDataXyTol(const std::vector<Pt3d> &a_pts) {
    if (a_pts.empty())
        return 0.0;
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (const Pt3d &p : a_pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return std::hypot(maxX - minX, maxY - minY) / 1e9;
}

double gmZRangeMidpoint(const std::vector<Pt3d> &a_pts) {
    double lowest = DBL_MAX;
    double highest = -DBL_MAX;
    for (const Pt3d &pt : a_pts) {
        lowest = std::min(lowest, pt.z);
        highest = std::max(highest, pt.z);
    }
    return (lowest + highest) / 2.0;
}

double gmDeterminant2x2(const double &a_a, const double &a_b, const double &a_c,
                        const double &a_d) {
    return a_a * a_d - a_b * a_c;
}

double gmAngleBetween2DVectors(double a_dx1, double a_dy1, double a_dx2, double a_dy2) {
    return gmAngleBetween2DVectors(a_dx1, a_dy1, a_dx2, a_dy2,
                                   std::sqrt(a_dx2 * a_dx2 + a_dy2 * a_dy2),
                                   std::sqrt(a_dx1 * a_dx1 + a_dy1 * a_dy1));
}

double gmAngleBetween2DVectors(double a_dx1, double a_dy1, double a_dx2, double a_dy2,
                               double a_len2, double a_len1) {
    if (a_len2 == 0.0 || a_len1 == 0.0)
        return 0.0;
    const double cosine =
        std::clamp((a_dx1 * a_dx2 + a_dy1 * a_dy2) / (a_len2 * a_len1), -1.0, 1.0);
    const double angle = std::acos(cosine);
    if (angle == 0.0)
        return 0.0;
    if (a_dx1 * a_dy2 - a_dy1 * a_dx2 < 0.0)
        return 6.283185307179586 - angle;
    return angle;
}

double gmAngleBetweenEdges(const Pt3d &a_p1, const Pt3d &a_vertex, const Pt3d &a_p2) {
    return gmAngleBetween2DVectors(a_p1.x - a_vertex.x, a_p1.y - a_vertex.y, a_p2.x - a_vertex.x,
                                   a_p2.y - a_vertex.y);
}

int gmTurnDirection(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_tol) {
    const double vx = a_p1.x - a_p2.x;
    const double vy = a_p1.y - a_p2.y;
    const double wx = a_p3.x - a_p2.x;
    const double wy = a_p3.y - a_p2.y;
    const double lengths = std::sqrt(vx * vx + vy * vy) * std::sqrt(wx * wx + wy * wy);
    const double sine = (vy * wx - vx * wy) / lengths;
    if (sine > a_tol)
        return 0;
    if (sine < -a_tol)
        return 1;
    const double cosine = (vx * wx + vy * wy) / lengths;
    return cosine < 0.0 ? 2 : 3;
}

bool gmCounterClockwiseTri(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3) {
    return ((a_p3.y - a_p1.y) * (a_p2.x - a_p1.x) - (a_p2.y - a_p1.y) * (a_p3.x - a_p1.x)) * 0.5 >
           0.0;
}

bool gmPointOnLineWithTol(const Pt3d &a_p1, const Pt3d &a_p2, double a_x, double a_y,
                          double a_tol) {
    const double length = gmXyDistance(a_p1, a_p2);
    // A segment within the tolerance is taken as its first point.
    if (length <= a_tol)
        return gmEqualPointsXY(a_p1.x, a_p1.y, a_x, a_y);
    const double nx = -(a_p2.y - a_p1.y) / length;
    const double ny = (a_p2.x - a_p1.x) / length;
    return std::fabs(nx * a_x + ny * a_y - (nx * a_p2.x + ny * a_p2.y)) <= a_tol;
}

bool gmPointOnSegmentWithTol(const Pt3d &a_p1, const Pt3d &a_p2, double a_x, double a_y,
                             double a_tol) {
    if (a_x < std::min(a_p1.x, a_p2.x) - a_tol || a_x > std::max(a_p1.x, a_p2.x) + a_tol ||
        a_y < std::min(a_p1.y, a_p2.y) - a_tol || a_y > std::max(a_p1.y, a_p2.y) + a_tol)
        return false;
    return gmPointOnLineWithTol(a_p1, a_p2, a_x, a_y, a_tol);
}

double gmPolygonArea(const Pt3d *a_pts, long long a_count) {
    if (a_pts == nullptr || a_count < 2)
        return 0.0;
    // Relative to the first point: at map coordinates the products of the
    // raw coordinates would swamp the area in rounding.
    const double ox = a_pts[0].x, oy = a_pts[0].y;
    double sum = 0.0;
    for (long long i = 0; i < a_count; ++i) {
        const Pt3d &p = a_pts[i];
        const Pt3d &next = a_pts[i + 1 < a_count ? i + 1 : 0];
        sum += (p.x - ox) * (next.y - oy) - (next.x - ox) * (p.y - oy);
    }
    return sum * 0.5;
}

Pt3d gmComputeCentroid(const std::vector<Pt3d> &a_pts) {
    if (a_pts.empty())
        return {};
    Pt3d sum;
    for (const Pt3d &pt : a_pts)
        sum = sum + pt;
    return sum / static_cast<double>(a_pts.size());
}

Pt3d gmComputePolygonCentroid(const std::vector<Pt3d> &a_pts) {
    if (a_pts.empty())
        return {};
    double minX = DBL_MAX, minY = DBL_MAX, maxX = -DBL_MAX, maxY = -DBL_MAX;
    for (const Pt3d &pt : a_pts) {
        minX = std::min(minX, pt.x);
        minY = std::min(minY, pt.y);
        maxX = std::max(maxX, pt.x);
        maxY = std::max(maxY, pt.y);
    }
    // Relative to the box's centre, so large map coordinates keep precision.
    const double cx = (minX + maxX) / 2.0;
    const double cy = (minY + maxY) / 2.0;
    double sa = 0.0, sx = 0.0, sy = 0.0, magnitude = 0.0;
    for (size_t i = 0; i < a_pts.size(); ++i) {
        const Pt3d &p = a_pts[i];
        const Pt3d &next = a_pts[i + 1 < a_pts.size() ? i + 1 : 0];
        const double x0 = p.x - cx, y0 = p.y - cy, x1 = next.x - cx, y1 = next.y - cy;
        const double a = x0 * y1 - x1 * y0;
        sa += a;
        sx += (x0 + x1) * a;
        sy += (y0 + y1) * a;
        magnitude += std::fabs(x0 * y1) + std::fabs(x1 * y0);
    }
    // A polygon without area (all points on one line, or fewer than three
    // distinct points) has no area centroid: the mean of its points stands in,
    // rather than a division by an area that is zero or rounding noise.
    if (std::fabs(sa) <= 64.0 * DBL_EPSILON * magnitude) {
        Pt3d mean = gmComputeCentroid(a_pts);
        mean.z = 0.0;
        return mean;
    }
    return {sx / (3.0 * sa) + cx, sy / (3.0 * sa) + cy, 0.0};
}

bool gmCollinearWithTol(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, double a_tol) {
    auto nearLine = [a_tol](const Pt3d &a_p, const Pt3d &a_q, const Pt3d &a_r) {
        const double length = gmXyDistance(a_p, a_q);
        if (length < a_tol)
            return gmEqualPointsXY(a_r, a_p, gmXyTol());
        const double cross = (a_q.x - a_p.x) * (a_r.y - a_p.y) - (a_q.y - a_p.y) * (a_r.x - a_p.x);
        return std::fabs(cross) / length <= a_tol;
    };
    return nearLine(a_a, a_b, a_c) || nearLine(a_b, a_c, a_a) || nearLine(a_c, a_a, a_b);
}

double gmClosestPointOnSegment2D(const Pt3d &a_start, const Pt3d &a_end, const Pt3d &a_location,
                                 Pt3d &a_closest) {
    const double dx = a_end.x - a_start.x;
    const double dy = a_end.y - a_start.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0)
        return gmSquaredXyDistance(a_start, a_location);
    const double t = std::clamp(
        ((a_location.x - a_start.x) * dx + (a_location.y - a_start.y) * dy) / lengthSquared, 0.0,
        1.0);
    a_closest = Pt3d(a_start.x + t * dx, a_start.y + t * dy, a_start.z + t * (a_end.z - a_start.z));
    return gmSquaredXyDistance(a_closest, a_location);
}

double gmClosestPointOnSegment3D(const Pt3d &a_start, const Pt3d &a_end, const Pt3d &a_point,
                                 Pt3d &a_closest) {
    const Pt3d d = a_end - a_start;
    const double lengthSquared = d.x * d.x + d.y * d.y + d.z * d.z;
    double t = 0.0;
    if (lengthSquared > 0.0) {
        const Pt3d w = a_point - a_start;
        t = std::clamp((w.x * d.x + w.y * d.y + w.z * d.z) / lengthSquared, 0.0, 1.0);
    }
    a_closest = a_start + d * t;
    const Pt3d gap = a_point - a_closest;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
}

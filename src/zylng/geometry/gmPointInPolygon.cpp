#include "zylng/geometry/gmPointInPolygon.h"

#include "zylng/geometry/geoms.h"

#include <cmath>
#include <cstdint>

namespace {

// Coordinate differences of the crossing formula: integer rings subtract in
// 64 bits, so coordinates far apart cannot overflow.
double Difference(double a_b, double a_a) { return a_b - a_a; }
double Difference(std::int32_t a_b, std::int32_t a_a) {
    return static_cast<double>(static_cast<std::int64_t>(a_b) - a_a);
}

// A crossing-number test along the horizontal line through the point,
// counted on each side of it, answering 0 as soon as the point is found on
// the boundary. A vertex within the tolerance of the line counts as not
// above it, so an edge counts when exactly one of its ends is above.
template <class P>
int PointInRing(const P *a_pts, size_t a_count, double a_x, double a_y, double a_tol) {
    if (a_pts == nullptr || a_count == 0)
        return -1;
    int left = 0;
    int right = 0;
    auto count = [&](double a_crossing) {
        if (a_crossing - a_x > 0.0)
            ++right;
        else
            ++left;
    };
    bool aOn = std::fabs(static_cast<double>(a_pts[0].y) - a_y) <= a_tol;
    for (size_t j = 0; j < a_count; ++j) {
        const P &a = a_pts[j];
        const P &b = a_pts[j + 1 < a_count ? j + 1 : 0];
        const double ax = static_cast<double>(a.x), ay = static_cast<double>(a.y);
        const double bx = static_cast<double>(b.x), by = static_cast<double>(b.y);
        const bool bOn = std::fabs(by - a_y) <= a_tol;
        if (aOn && bOn) {
            if ((ax <= a_x && a_x <= bx) || (bx <= a_x && a_x <= ax))
                return 0;
        } else if (aOn) {
            if (std::fabs(ax - a_x) <= a_tol)
                return 0;
            if (b.y > a.y)
                count(ax);
        } else if (bOn) {
            if (std::fabs(bx - a_x) <= a_tol)
                return 0;
            if (a.y > b.y)
                count(bx);
        } else if ((ay < a_y && a_y < by) || (by < a_y && a_y < ay)) {
            const double crossing = ax + Difference(b.x, a.x) * (a_y - ay) / Difference(b.y, a.y);
            if (std::fabs(crossing - a_x) <= a_tol)
                return 0;
            count(crossing);
        }
        aOn = bOn;
    }
    if ((left % 2) != (right % 2))
        return -1;
    return left % 2 == 1 ? 1 : -1;
}

} // namespace

int gmPointInPolygon2D(const Pt3d *a_pts, size_t a_count, double a_x, double a_y) {
    return PointInRing(a_pts, a_count, a_x, a_y, gmXyTol());
}

int gmPointInPolygon2D(const Pt3d *a_pts, size_t a_count, const Pt3d &a_pt) {
    return PointInRing(a_pts, a_count, a_pt.x, a_pt.y, gmXyTol());
}

int gmPointInPolygon2D(const std::vector<Pt3d> &a_poly, const Pt3d &a_pt) {
    return PointInRing(a_poly.data(), a_poly.size(), a_pt.x, a_pt.y, gmXyTol());
}

int gmPointInPolygon2D(const Pt2i *a_pts, size_t a_count, const Pt2i &a_pt) {
    return PointInRing(a_pts, a_count, static_cast<double>(a_pt.x), static_cast<double>(a_pt.y),
                       gmXyTol());
}

int gmPointInPolygon2DWithTol(const Pt3d *a_pts, size_t a_count, double a_x, double a_y,
                              double a_tol) {
    return PointInRing(a_pts, a_count, a_x, a_y, a_tol);
}

int gmPointInPolygon2DWithTol(const Pt2i *a_pts, size_t a_count, double a_x, double a_y,
                              double a_tol) {
    return PointInRing(a_pts, a_count, a_x, a_y, a_tol);
}

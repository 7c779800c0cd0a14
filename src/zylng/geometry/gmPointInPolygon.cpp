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

// Where a vertex lies against the horizontal line through the point: 1
// above, -1 below, 0 on it within the tolerance. The difference is formed
// once, and its sign is that of the exact difference, so "above" here is
// exactly "v.y > y and not on the line".
inline int Side(double a_vy, double a_y, double a_tol) {
    const double d = a_vy - a_y;
    return (d > a_tol) - (d < -a_tol);
}

// A crossing-number test along the horizontal line through the point,
// counted on each side of it, answering 0 as soon as the point is found on
// the boundary. A vertex on the line counts as not above it, so an edge
// counts when exactly one of its ends is above. The answer does not depend
// on the order in which the edges are visited, so the closing edge comes
// first and the loop needs no wrap-around.
template <class P>
int PointInRing(const P *a_pts, size_t a_count, double a_x, double a_y, double a_tol) {
    if (a_pts == nullptr || a_count == 0)
        return -1;
    bool leftOdd = false;
    bool rightOdd = false;
    auto count = [&](double a_crossing) {
        if (a_crossing - a_x > 0.0)
            rightOdd = !rightOdd;
        else
            leftOdd = !leftOdd;
    };
    const P *a = &a_pts[a_count - 1];
    int aSide = Side(static_cast<double>(a->y), a_y, a_tol);
    for (size_t j = 0; j < a_count; a = &a_pts[j++]) {
        // Runs of vertices on one side of the line count nothing: skip them
        // with one comparison each.
        if (aSide > 0) {
            while (j<a_count &&static_cast<double>(a_pts[j].y) - a_y> a_tol)
                ++j;
        } else if (aSide < 0) {
            while (j < a_count && static_cast<double>(a_pts[j].y) - a_y < -a_tol)
                ++j;
        }
        if (j == a_count)
            break;
        if (j > 0)
            a = &a_pts[j - 1];
        const P &b = a_pts[j];
        const int bSide = Side(static_cast<double>(b.y), a_y, a_tol);
        const int sides = aSide;
        aSide = bSide;
        if (sides == bSide) {
            const double ax = static_cast<double>(a->x), bx = static_cast<double>(b.x);
            if ((ax <= a_x && a_x <= bx) || (bx <= a_x && a_x <= ax))
                return 0;
        } else if (sides == 0) {
            const double ax = static_cast<double>(a->x);
            if (std::fabs(ax - a_x) <= a_tol)
                return 0;
            if (bSide > 0)
                count(ax);
        } else if (bSide == 0) {
            const double bx = static_cast<double>(b.x);
            if (std::fabs(bx - a_x) <= a_tol)
                return 0;
            if (sides > 0)
                count(bx);
        } else {
            const double crossing =
                static_cast<double>(a->x) +
                Difference(b.x, a->x) * (a_y - static_cast<double>(a->y)) / Difference(b.y, a->y);
            if (std::fabs(crossing - a_x) <= a_tol)
                return 0;
            count(crossing);
        }
    }
    if (leftOdd != rightOdd)
        return -1;
    return leftOdd ? 1 : -1;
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

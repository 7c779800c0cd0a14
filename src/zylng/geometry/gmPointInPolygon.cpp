#include "zylng/geometry/gmPointInPolygon.h"

#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmRingCrossing.h"

namespace {

// A crossing-number test along the horizontal line through the point,
// counted on each side of it, answering 0 as soon as the point is found on
// the boundary. The answer does not depend on the order in which the edges
// are visited, so the closing edge comes first and the loop needs no
// wrap-around.
template <class P>
int PointInRing(const P *a_pts, size_t a_count, double a_x, double a_y, double a_tol) {
    if (a_pts == nullptr || a_count == 0)
        return -1;
    bool leftOdd = false;
    bool rightOdd = false;
    const P *a = &a_pts[a_count - 1];
    int aSide = gmRingSide(static_cast<double>(a->y), a_y, a_tol);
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
        const int bSide = gmRingSide(static_cast<double>(b.y), a_y, a_tol);
        if (gmRingEdgeStep(*a, aSide, b, bSide, a_x, a_y, a_tol, leftOdd, rightOdd))
            return 0;
        aSide = bSide;
    }
    return gmRingAnswer(leftOdd, rightOdd);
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

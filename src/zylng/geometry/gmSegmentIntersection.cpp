#include "zylng/geometry/gmSegmentIntersection.h"

#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool BoxesApart(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, const Pt3d &a_d, double a_tol) {
    return std::min(a_a.x, a_b.x) - std::max(a_c.x, a_d.x) > a_tol ||
           std::min(a_c.x, a_d.x) - std::max(a_a.x, a_b.x) > a_tol ||
           std::min(a_a.y, a_b.y) - std::max(a_c.y, a_d.y) > a_tol ||
           std::min(a_c.y, a_d.y) - std::max(a_a.y, a_b.y) > a_tol;
}

// Segments that do not cross come closest at an end of one of them: finds
// that pair (p1 on segment one, p2 on segment two) and whether it lies
// within the tolerance.
bool ClosestEnds(const Pt3d &a_one1, const Pt3d &a_one2, const Pt3d &a_two1, const Pt3d &a_two2,
                 double a_tol, Pt3d &a_p1, Pt3d &a_p2) {
    double best = std::numeric_limits<double>::infinity();
    Pt3d onSegment;
    for (const Pt3d *end : {&a_one1, &a_one2}) {
        const double d2 = gmClosestPointOnSegment2D(a_two1, a_two2, *end, onSegment);
        if (d2 < best) {
            best = d2;
            a_p1 = *end;
            a_p2 = onSegment;
        }
    }
    for (const Pt3d *end : {&a_two1, &a_two2}) {
        const double d2 = gmClosestPointOnSegment2D(a_one1, a_one2, *end, onSegment);
        if (d2 < best) {
            best = d2;
            a_p1 = onSegment;
            a_p2 = *end;
        }
    }
    return best <= a_tol * a_tol;
}

} // namespace

bool gmThreePointsCollinear(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_tol) {
    return gmPointOnLineWithTol(a_p1, a_p2, a_p3.x, a_p3.y, a_tol) ||
           gmPointOnLineWithTol(a_p2, a_p3, a_p1.x, a_p1.y, a_tol) ||
           gmPointOnLineWithTol(a_p3, a_p1, a_p2.x, a_p2.y, a_tol);
}

unsigned char gmIntersectLineSegmentsWithTol(const Pt3d &a_one1, const Pt3d &a_one2,
                                             const Pt3d &a_two1, const Pt3d &a_two2, double *a_xi,
                                             double *a_yi, double *a_zi1, double *a_zi2,
                                             double a_tol) {
    const Pt3d &a = a_one1;
    const Pt3d &c = a_two1;
    if (BoxesApart(a, a_one2, c, a_two2, a_tol))
        return 0;
    const Pt3d u = a_one2 - a;
    const Pt3d v = a_two2 - c;
    const double d = u.x * v.y - u.y * v.x;
    // The cross product is |u||v| sin(angle); set against the tolerance times
    // the shorter length it asks whether the longer segment strays from
    // parallel by more than the tolerance, a length against a length.
    const double shorterSquared = std::min(u.x * u.x + u.y * u.y, v.x * v.x + v.y * v.y);
    if (d == 0.0 || d * d <= a_tol * a_tol * shorterSquared)
        return 0;
    // Where the two lines cross, as parameters along each segment.
    const double t = ((a.y - c.y) * v.x + (c.x - a.x) * v.y) / d;
    const double s = ((c.x - a.x) * u.y - (c.y - a.y) * u.x) / d;
    Pt3d p1, p2;
    if (t >= 0.0 && t <= 1.0 && s >= 0.0 && s <= 1.0) {
        p1 = Pt3d(a.x + t * u.x, a.y + t * u.y, a.z + t * u.z);
        p2 = Pt3d(c.x + s * v.x, c.y + s * v.y, c.z + s * v.z);
    } else if (!ClosestEnds(a, a_one2, c, a_two2, a_tol, p1, p2)) {
        return 0;
    }
    const double half = a_tol / 2.0;
    const bool onBoth =
        gmThreePointsCollinear(a, a_one2, p1, half) && gmThreePointsCollinear(c, a_two2, p1, half);
    const Pt3d &meeting = onBoth ? p1 : p2;
    if (a_xi)
        *a_xi = meeting.x;
    if (a_yi)
        *a_yi = meeting.y;
    if (a_zi1)
        *a_zi1 = p1.z;
    if (a_zi2)
        *a_zi2 = p2.z;
    return 1;
}

unsigned char gmIntersectLineSegmentsNoTol(const Pt3d &a_one1, const Pt3d &a_one2,
                                           const Pt3d &a_two1, const Pt3d &a_two2, double *a_xi,
                                           double *a_yi, double *a_zi1, double *a_zi2) {
    return gmIntersectLineSegmentsWithTol(a_one1, a_one2, a_two1, a_two2, a_xi, a_yi, a_zi1, a_zi2,
                                          0.0);
}

bool gmSegmentsIntersect(const Pt3d &a_one1, const Pt3d &a_one2, const Pt3d &a_two1,
                         const Pt3d &a_two2) {
    const double e = 1e-6;
    if (BoxesApart(a_one1, a_one2, a_two1, a_two2, e))
        return false;
    const double ux = a_one2.x - a_one1.x, uy = a_one2.y - a_one1.y;
    const double vx = a_two2.x - a_two1.x, vy = a_two2.y - a_two1.y;
    const double den = uy * vx - ux * vy;
    if (den == 0.0)
        return false;
    const double s = ((a_one1.x - a_two1.x) * uy + (a_two1.y - a_one1.y) * ux) / den;
    if (s < -e || s > 1.0 + e)
        return false;
    const double r = ((a_two1.x - a_one1.x) * vy + (a_one1.y - a_two1.y) * vx) / den;
    return r >= -1.0 - e && r <= e;
}

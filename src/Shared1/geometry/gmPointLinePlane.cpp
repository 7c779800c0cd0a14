#include "Shared1/geometry/gmPointLinePlane.h"

#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"
#include "zylng/geometry/gmTriangle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// A, B, C: the cross product (p2 - p1) x (p3 - p1).
void Normal(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_a, double &a_b,
            double &a_c) {
    a_a = (a_p2.z - a_p3.z) * a_p1.y + (a_p3.z - a_p1.z) * a_p2.y + (a_p1.z - a_p2.z) * a_p3.y;
    a_b = (a_p2.x - a_p3.x) * a_p1.z + (a_p3.x - a_p1.x) * a_p2.z + (a_p1.x - a_p2.x) * a_p3.z;
    a_c = (a_p2.y - a_p3.y) * a_p1.x + (a_p3.y - a_p1.y) * a_p2.x + (a_p1.y - a_p2.y) * a_p3.x;
}

double Coord(const Pt3d &a_pt, int a_axis) {
    return a_axis == 0 ? a_pt.x : a_axis == 1 ? a_pt.y : a_pt.z;
}

} // namespace

double gmDot3D(const Pt3d &a_a, const Pt3d &a_b) {
    return a_a.x * a_b.x + a_a.y * a_b.y + a_a.z * a_b.z;
}

void gmCross3D(const Pt3d &a_a, const Pt3d &a_b, Pt3d &a_out) {
    a_out = Pt3d(a_a.y * a_b.z - a_a.z * a_b.y, a_a.z * a_b.x - a_a.x * a_b.z,
                 a_a.x * a_b.y - a_a.y * a_b.x);
}

double gmDistance3D(const Pt3d &a_a, const Pt3d &a_b) {
    const Pt3d d = a_a - a_b;
    return std::sqrt(gmDot3D(d, d));
}

double gmNormalize3D(const Pt3d &a_v, Pt3d &a_out) {
    const double length = std::sqrt(gmDot3D(a_v, a_v));
    if (length < 1e-9) {
        a_out = Pt3d();
        return -1.0;
    }
    a_out = a_v / length;
    return length;
}

void gmUnitVector3D(const Pt3d &a_v, Pt3d &a_out) { gmNormalize3D(a_v, a_out); }

void gmUnitPlaneFromPoints(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_a,
                           double &a_b, double &a_c, double &a_d) {
    Normal(a_p1, a_p2, a_p3, a_a, a_b, a_c);
    const double length = std::sqrt(a_a * a_a + a_b * a_b + a_c * a_c);
    if (length == 0.0) {
        a_a = a_b = a_c = a_d = 0.0;
        return;
    }
    a_a /= length;
    a_b /= length;
    a_c /= length;
    a_d = -(a_a * a_p1.x + a_b * a_p1.y + a_c * a_p1.z);
}

void gmPlaneFromPointsWithTol(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_a,
                              double &a_b, double &a_c, double &a_d, double a_tol) {
    Normal(a_p1, a_p2, a_p3, a_a, a_b, a_c);
    if (a_c < a_tol) {
        const double length = std::sqrt(a_a * a_a + a_b * a_b + a_c * a_c);
        if (length < a_tol) {
            double spread = 0.0;
            const Pt3d *pts[3] = {&a_p1, &a_p2, &a_p3};
            for (int axis = 0; axis < 3; ++axis)
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j)
                        spread = std::max(spread,
                                          std::fabs(Coord(*pts[i], axis) - Coord(*pts[j], axis)));
            if (spread * a_tol > length) {
                a_a = a_b = a_c = a_d = 0.0;
                return;
            }
        }
        a_a /= length;
        a_b /= length;
        a_c /= length;
    }
    a_d = -(a_a * a_p1.x + a_b * a_p1.y + a_c * a_p1.z);
}

void gmPlaneFromPoints(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_a,
                       double &a_b, double &a_c, double &a_d) {
    gmPlaneFromPointsWithTol(a_p1, a_p2, a_p3, a_a, a_b, a_c, a_d, 1e-6);
}

double gmPlaneZAtXY(double a_x, double a_y, double a_a, double a_b, double a_c, double a_d) {
    return -(a_a / a_c) * a_x - (a_b / a_c) * a_y - a_d / a_c;
}

int gmIntersectSegmentWithPlane(const Pt3d &a_p1, const Pt3d &a_p2, double a_a, double a_b,
                                double a_c, double a_d, Pt3d &a_out) {
    const Pt3d n(a_a, a_b, a_c);
    const Pt3d span = a_p1 - a_p2;
    const double l = gmDot3D(n, span);
    if (std::fabs(l) <= std::fabs(l) * kEpsilon)
        return 0;
    const double f = (gmDot3D(n, a_p1) + a_d) / l;
    if (f - 1 > std::fabs(f + 1) * kEpsilon || -f > std::fabs(f) * kEpsilon)
        return 0;
    a_out = Pt3d(a_p1.x - span.x * f, a_p1.y - span.y * f, a_p1.z - span.z * f);
    return 1;
}

double gmClosestPointsOnLines3D(const Pt3d &a_a1, const Pt3d &a_a2, const Pt3d &a_b1,
                                const Pt3d &a_b2, Pt3d &a_pa, Pt3d &a_pb, double &a_s, double &a_t,
                                double a_tol) {
    const Pt3d u = a_a2 - a_a1, v = a_b2 - a_b1, w = a_b1 - a_a1;
    const double h = gmDot3D(u, v), l = gmDot3D(u, u), m = gmDot3D(v, v);
    const double o = h * h - l * m;
    if (a_tol - std::fabs(o) > (std::fabs(o) + a_tol) * kEpsilon)
        return -1.0;
    const double wv = gmDot3D(w, v), wu = gmDot3D(w, u);
    a_s = (h * wv - m * wu) / o;
    a_t = (l * wv - h * wu) / o;
    a_pa = Pt3d(a_a1.x + a_s * u.x, a_a1.y + a_s * u.y, a_a1.z + a_s * u.z);
    a_pb = Pt3d(a_b1.x + a_t * v.x, a_b1.y + a_t * v.y, a_b1.z + a_t * v.z);
    const Pt3d d = a_pa - a_pb;
    return gmDot3D(d, d);
}

double gmDistanceToSegment3D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_p, Pt3d &a_closest) {
    const Pt3d ab = a_b - a_a;
    const double length2 = gmDot3D(ab, ab);
    // A segment of no length is its first point.
    const double c = length2 == 0.0 ? 0.0 : gmDot3D(a_p - a_a, ab) / length2;
    if (c <= 0)
        a_closest = a_a;
    else if (c >= 1)
        a_closest = a_b;
    else
        a_closest = Pt3d(a_a.x + c * ab.x, a_a.y + c * ab.y, a_a.z + c * ab.z);
    return gmDistance3D(a_p, a_closest);
}

double gmSignedDistanceToLine2DWithTol(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y,
                                       double a_tol) {
    const double length = gmXyDistance(a_a, a_b);
    if (length <= a_tol)
        return gmXyDistance(a_a.x, a_a.y, a_x, a_y);
    return ((a_b.x - a_a.x) * (a_y - a_a.y) - (a_b.y - a_a.y) * (a_x - a_a.x)) / length;
}

double gmSignedDistanceToLine2DWithTol(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_p,
                                       double a_tol) {
    return gmSignedDistanceToLine2DWithTol(a_a, a_b, a_p.x, a_p.y, a_tol);
}

double gmDistanceToSegment2DWithTol(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y,
                                    double a_tol) {
    const double length = gmXyDistance(a_a, a_b);
    if (length <= a_tol)
        return gmXyDistance(a_a.x, a_a.y, a_x, a_y);
    const double dx = a_b.x - a_a.x, dy = a_b.y - a_a.y;
    const double c = ((a_x - a_a.x) * dx + (a_y - a_a.y) * dy) / (length * length);
    if (c < 0)
        return gmXyDistance(a_a.x, a_a.y, a_x, a_y);
    if (c > 1)
        return gmXyDistance(a_b.x, a_b.y, a_x, a_y);
    return gmXyDistance(a_a.x + c * dx, a_a.y + c * dy, a_x, a_y);
}

double gmDistanceToSegment2D(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y) {
    return gmDistanceToSegment2DWithTol(a_a, a_b, a_x, a_y, gmXyTol());
}

double gmDistanceToSegment2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_p) {
    return gmDistanceToSegment2D(a_a, a_b, a_p.x, a_p.y);
}

Pt3d gmPointAlongSegment2D(const Pt3d &a_a, const Pt3d &a_b, double a_d) {
    const double length = gmXyDistance(a_a, a_b);
    if (length == 0.0)
        return Pt3d(a_a.x, a_a.y, 0);
    return Pt3d(a_a.x + (a_b.x - a_a.x) * a_d / length, a_a.y + (a_b.y - a_a.y) * a_d / length, 0);
}

bool gmOnLine2D(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y) {
    return gmPointOnLineWithTol(a_a, a_b, a_x, a_y, gmXyTol());
}

bool gmOnSegment2D(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y) {
    const double tol = gmXyTol();
    return a_x >= std::min(a_a.x, a_b.x) - tol && a_x <= std::max(a_a.x, a_b.x) + tol &&
           a_y >= std::min(a_a.y, a_b.y) - tol && a_y <= std::max(a_a.y, a_b.y) + tol &&
           gmOnLine2D(a_a, a_b, a_x, a_y);
}

bool gmInsideOfLine2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, double a_x, double a_y) {
    return gmSameSideOfLineWithTol(a_a, a_b, a_c, a_x, a_y, gmXyTol(), nullptr);
}

bool gmPointInTriangle2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, double a_x,
                         double a_y) {
    return gmInsideTriangleWithTol(a_a, a_b, a_c, a_x, a_y, gmXyTol());
}

bool gmCollinear2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c) {
    return gmThreePointsCollinear(a_a, a_b, a_c, gmXyTol());
}

bool gmCircumcircle2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, double &a_xc, double &a_yc,
                      double &a_r2) {
    return gmCircumcenterWithTol(a_a, a_b, a_c, a_xc, a_yc, a_r2, gmXyTol());
}

int gmPointInPolygon3DWithTol(const Pt3d &a_pt, int a_n, const Pt3d *a_verts, const int *a_ids,
                              const Pt3d &a_normal, double a_tol) {
    const double nx = std::fabs(a_normal.x), ny = std::fabs(a_normal.y), nz = std::fabs(a_normal.z);
    int u, v;
    if (nx <= ny && nx <= nz) {
        u = 0;
        v = nz >= ny ? 1 : 2;
    } else if (ny <= nx && ny <= nz) {
        u = 1;
        v = nz >= nx ? 0 : 2;
    } else {
        u = 2;
        v = ny >= nx ? 0 : 1;
    }
    const double pu = Coord(a_pt, u), pv = Coord(a_pt, v);
    int above = 0, below = 0;
    const auto count = [&](double a_o) { (a_o > a_tol ? above : below) += 1; };
    for (int k = 0; k < a_n; ++k) {
        const Pt3d &a = a_verts[a_ids[k]];
        const Pt3d &b = a_verts[a_ids[k + 1 < a_n ? k + 1 : 0]];
        const double au = Coord(a, u), av = Coord(a, v), bu = Coord(b, u), bv = Coord(b, v);
        const bool aOn = std::fabs(au - pu) <= a_tol, bOn = std::fabs(bu - pu) <= a_tol;
        if (!aOn && bOn) {
            const double o = bv - pv;
            if (std::fabs(o) <= a_tol)
                return 0;
            if (au > bu)
                count(o);
        } else if (!aOn && !bOn) {
            if ((pu > au && pu < bu) || (pu > bu && pu < au)) {
                const double o = av + (bv - av) * (pu - au) / (bu - au) - pv;
                if (std::fabs(o) <= a_tol)
                    return 0;
                count(o);
            }
        } else if (aOn && !bOn) {
            const double o = av - pv;
            if (std::fabs(o) <= a_tol)
                return 0;
            if (bu > au)
                count(o);
        } else if (pv >= std::min(av, bv) && pv <= std::max(av, bv)) {
            return 0;
        }
    }
    if (above % 2 == below % 2)
        return above % 2 ? 1 : -1;
    std::fputs("error here in CLPT", stdout);
    return -999;
}

double gmPolygonAreaPt2i(const Pt2i *a_pts, int a_n) {
    // Products widened to 64 bits: screen coordinates may exceed 46340.
    int64_t sum = 0;
    for (int i = 0; i < a_n; ++i) {
        const Pt2i &p = a_pts[i], &next = a_pts[i + 1 < a_n ? i + 1 : 0];
        sum += static_cast<int64_t>(p.x) * next.y - static_cast<int64_t>(next.x) * p.y;
    }
    return static_cast<double>(sum) * 0.5;
}

double gmOrderClockwise(Pt2i *a_pts, int a_n) {
    const double area = gmPolygonAreaPt2i(a_pts, a_n);
    if (area > 0)
        std::reverse(a_pts, a_pts + a_n);
    return area;
}

double gmOrderClockwise(Pt3d *a_pts, int a_n) {
    const double area = gmPolygonArea(a_pts, a_n);
    if (area > 0)
        std::reverse(a_pts, a_pts + a_n);
    return area;
}

bool gmPointInBoxPt2i(const Pt2i &a_pt, const int (&a_box)[4]) {
    return a_box[0] <= a_pt.x && a_pt.x <= a_box[2] && a_box[1] <= a_pt.y && a_pt.y <= a_box[3];
}

bool gmPointInBoxPt2i(const Pt2i &a_pt, Pt2i a_min, Pt2i a_max) {
    const int box[4] = {a_min.x, a_min.y, a_max.x, a_max.y};
    return gmPointInBoxPt2i(a_pt, box);
}

bool gmPointInRange2D(const Pt3d &a_pt, double a_y1, double a_y2, double a_x1, double a_x2) {
    return a_pt.x >= std::min(a_x1, a_x2) && a_pt.x <= std::max(a_x1, a_x2) &&
           a_pt.y >= std::min(a_y1, a_y2) && a_pt.y <= std::max(a_y1, a_y2);
}

#include "zylng/geometry/gmTriangle.h"

#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>

namespace {

// The two coordinates left when the triangle is projected along a_dir.
void Project(const Pt3d &a_pt, int a_dir, double &a_x, double &a_y) {
    switch (a_dir) {
    case 0:
        a_x = a_pt.y;
        a_y = a_pt.z;
        break;
    case 1:
        a_x = a_pt.z;
        a_y = a_pt.x;
        break;
    default:
        a_x = a_pt.x;
        a_y = a_pt.y;
        break;
    }
}

} // namespace

bool gmCircumcenterWithTol(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_xc,
                           double &a_yc, double &a_r2, double a_tol) {
    const double ax = a_p1.x - a_p2.x, ay = a_p1.y - a_p2.y;
    const double bx = a_p3.x - a_p2.x, by = a_p3.y - a_p2.y;
    const double f = (a_p2.y + a_p1.y) * ay * 0.5 + (a_p2.x + a_p1.x) * ax * 0.5;
    const double g = (a_p2.y + a_p3.y) * by * 0.5 + (a_p2.x + a_p3.x) * bx * 0.5;
    double det = by * ax - bx * ay;
    const bool ok = std::fabs(det) >= a_tol;
    // An ill-conditioned determinant keeps its sign, so the centre stays on
    // the side the corners' turn puts it.
    if (!ok)
        det = det < 0.0 ? -a_tol : a_tol;
    a_xc = (by * f - g * ay) / det;
    a_yc = (g * ax - bx * f) / det;
    a_r2 = (a_p1.x - a_xc) * (a_p1.x - a_xc) + (a_p1.y - a_yc) * (a_p1.y - a_yc);
    return ok;
}

int gmPointVsCircumcircle(const Pt3d &a_pt, const Pt3d a_tri[3]) {
    const double tol = gmXyTol();
    double xc, yc, r2;
    if (!gmCircumcenterWithTol(a_tri[0], a_tri[1], a_tri[2], xc, yc, r2, tol))
        return -1;
    const double diff =
        std::sqrt(r2) - std::sqrt((a_pt.x - xc) * (a_pt.x - xc) + (a_pt.y - yc) * (a_pt.y - yc));
    if (std::fabs(diff) <= tol)
        return 2;
    return diff > tol ? 0 : 1;
}

int gmBaryPrepare(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, const Pt3d &a_normal,
                  Pt3d &a_orig, double a_coef[6], int &a_dir) {
    const double nx = std::fabs(a_normal.x), ny = std::fabs(a_normal.y), nz = std::fabs(a_normal.z);
    if (nx > ny && nx > nz)
        a_dir = 0;
    else if (ny > nz)
        a_dir = 1;
    else
        a_dir = 2;
    a_orig = Pt3d(std::min({a_p1.x, a_p2.x, a_p3.x}), std::min({a_p1.y, a_p2.y, a_p3.y}),
                  std::min({a_p1.z, a_p2.z, a_p3.z}));
    double x1, y1, x2, y2, x3, y3;
    Project(a_p1 - a_orig, a_dir, x1, y1);
    Project(a_p2 - a_orig, a_dir, x2, y2);
    Project(a_p3 - a_orig, a_dir, x3, y3);
    const double e = 1.0 / ((y1 - y3) * (x2 - x3) - (y2 - y3) * (x1 - x3));
    a_coef[0] = (y3 - y2) * e;
    a_coef[1] = (x2 - x3) * e;
    a_coef[2] = (x3 * y2 - y3 * x2) * e;
    a_coef[3] = (y1 - y3) * e;
    a_coef[4] = (x3 - x1) * e;
    a_coef[5] = (y3 * x1 - x3 * y1) * e;
    return 0;
}

int gmBaryCoords(const Pt3d &a_pt, const Pt3d &a_orig, const double a_coef[6], int a_dir,
                 Pt3d &a_bary) {
    if (a_dir < 0 || a_dir > 2)
        return 0;
    double x, y;
    Project(a_pt - a_orig, a_dir, x, y);
    a_bary.x = a_coef[0] * x + a_coef[1] * y + a_coef[2];
    a_bary.y = a_coef[3] * x + a_coef[4] * y + a_coef[5];
    a_bary.z = 1.0 - a_bary.x - a_bary.y;
    return 0;
}

bool gmSameSideOfLineWithTol(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_x,
                             double a_y, double a_tol, double *a_dist) {
    const double length = gmXyDistance(a_p1, a_p2);
    if (length <= a_tol)
        return gmEqualPointsXY(a_p1.x, a_p1.y, a_x, a_y);
    const double nx = -(a_p2.y - a_p1.y) / length;
    const double ny = (a_p2.x - a_p1.x) / length;
    const double c = -(nx * a_p1.x + ny * a_p1.y);
    const double d3 = nx * a_p3.x + ny * a_p3.y + c;
    const double d = nx * a_x + ny * a_y + c;
    if (std::fabs(d3) <= a_tol)
        return false;
    if (std::fabs(d) <= a_tol) {
        if (a_dist)
            *a_dist = d3 * d < 0.0 ? std::fabs(d) : -std::fabs(d);
        return true;
    }
    if ((d < 0.0) == (d3 < 0.0)) {
        if (a_dist)
            *a_dist = -std::fabs(d);
        return true;
    }
    if (a_dist)
        *a_dist = std::fabs(d);
    return false;
}

bool gmInsideTriangleWithTol(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_x,
                             double a_y, double a_tol) {
    return gmSameSideOfLineWithTol(a_p1, a_p2, a_p3, a_x, a_y, a_tol, nullptr) &&
           gmSameSideOfLineWithTol(a_p2, a_p3, a_p1, a_x, a_y, a_tol, nullptr) &&
           gmSameSideOfLineWithTol(a_p3, a_p1, a_p2, a_x, a_y, a_tol, nullptr);
}

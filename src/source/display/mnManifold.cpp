#include "source/display/mnManifold.h"

#include "zylng/geometry/geoms.h"

#include <cmath>
#include <cstdio>

namespace {

double mnDot(const Pt3d &a, const Pt3d &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool mnSameOrOppositeVectors(const Pt3d &u, const Pt3d &v, double tol) {
    if (EQ_TOL(u.x, v.x, tol) && EQ_TOL(u.y, v.y, tol) && EQ_TOL(u.z, v.z, tol))
        return true;
    return EQ_TOL(u.x + v.x, 0.0, tol) && EQ_TOL(u.y + v.y, 0.0, tol) &&
           EQ_TOL(u.z + v.z, 0.0, tol);
}

} // namespace

mnManifold mnLineThroughPoints(const Pt3d &p, const Pt3d &q) {
    const Pt3d d = q - p;
    const Pt3d u = d / std::sqrt(mnDot(d, d));
    mnManifold line;
    line.manifoldClass = mnLine;
    line.first = p + u * -mnDot(p, u);
    line.second = u;
    return line;
}

bool mnParallelManifolds(const mnManifold &a, const mnManifold &b) {
    if (a.manifoldClass != b.manifoldClass)
        return false;
    const double tol = gmXyTol();
    switch (a.manifoldClass) {
    case mnPoint:
        return true;
    case mnLine:
        return mnSameOrOppositeVectors(a.second, b.second, tol);
    case mnPlane:
        return mnSameOrOppositeVectors(a.first, b.first, tol);
    default:
        std::printf("bogus manifold class in mnParallelManifolds()\n");
        return false;
    }
}

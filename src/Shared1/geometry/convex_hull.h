#pragma once
// Convex hulls in the XY plane (Andrew's monotone chain) and the questions
// that rest on them: which points lie inside, and whether a set is convex.
#include "zylng/geometry/Pt.h"

#include <vector>

namespace zyl {

// A bound on the sine of the turning angle (about a tenth of a degree): turns
// within it count as straight, whatever the scale of the coordinates.
constexpr double hullAngleTolerance = 0.0017453;

// Counter-clockwise from the point of smallest x (then y), first point not
// repeated, every z 0. Points whose x or y is NaN take no part.
// a_includeOnHull keeps points on the hull's edges as vertices.
void gmConvexHull(const std::vector<Pt3d> &a_points, std::vector<Pt3d> &a_hull,
                  bool a_includeOnHull);
// Indices, ascending, of the points that lie inside their hull and not on it.
void gmPtsInsideHull(const std::vector<Pt3d> &a_points, std::vector<int> &a_inside);

inline bool gmIsConvexPoly(const std::vector<Pt3d> &a_points) {
    std::vector<int> inside;
    gmPtsInsideHull(a_points, inside);
    return inside.empty();
}

} // namespace zyl

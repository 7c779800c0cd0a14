#include "Shared1/geometry/convex_hull.h"

#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>

namespace zyl {

namespace {

// Adds a_point to the chain that starts at a_chainStart, first removing the
// points it turns right from (and, without a_includeOnHull, straight on from).
void ExtendChain(std::vector<Pt3d> &a_chain, size_t a_chainStart, const Pt3d &a_point,
                 bool a_includeOnHull) {
    while (a_chain.size() - a_chainStart >= 2) {
        const size_t last = a_chain.size() - 1;
        const Pt3d &before = a_chain[last - 1];
        const Pt3d &corner = a_chain[last];
        const int turn = gmTurnDirection(before, corner, a_point, hullAngleTolerance);
        // The sine cannot tell a path that doubles back from a straight one:
        // a spike out of the chain (a clockwise corner) goes, a notch stays.
        const bool spike = turn == 3 && gmCounterClockwiseTri(a_point, corner, before);
        if (turn == 1 || (turn == 2 && !a_includeOnHull) || spike)
            a_chain.pop_back();
        else
            break;
    }
    a_chain.push_back(a_point);
}

} // namespace

void gmConvexHull(const std::vector<Pt3d> &a_points, std::vector<Pt3d> &a_hull,
                  bool a_includeOnHull) {
    a_hull.clear();
    std::vector<Pt3d> sorted;
    sorted.reserve(a_points.size());
    // A NaN breaks the sort's ordering, so such points are left out.
    for (const Pt3d &point : a_points)
        if (!std::isnan(point.x) && !std::isnan(point.y))
            sorted.emplace_back(point.x, point.y, 0.0);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.size() < 3) {
        a_hull = sorted;
        return;
    }

    for (const Pt3d &point : sorted)
        ExtendChain(a_hull, 0, point, a_includeOnHull);
    a_hull.pop_back();
    const size_t upperStart = a_hull.size();
    for (auto point = sorted.rbegin(); point != sorted.rend(); ++point)
        ExtendChain(a_hull, upperStart, *point, a_includeOnHull);
    a_hull.pop_back();
}

void gmPtsInsideHull(const std::vector<Pt3d> &a_points, std::vector<int> &a_inside) {
    a_inside.clear();
    if (a_points.size() < 4)
        return;
    std::vector<Pt3d> hull;
    gmConvexHull(a_points, hull, true);
    std::sort(hull.begin(), hull.end());
    for (size_t i = 0; i < a_points.size(); ++i) {
        const Pt3d key(a_points[i].x, a_points[i].y, 0.0);
        const auto found = std::lower_bound(hull.begin(), hull.end(), key);
        if (found == hull.end() || found->x != key.x || found->y != key.y)
            a_inside.push_back(static_cast<int>(i));
    }
}

} // namespace zyl

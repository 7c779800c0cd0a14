#include "Shared1/geometry/convex_hull.h"

#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zyl {

namespace {

struct XY {
    double x;
    double y;
    bool operator==(const XY &) const = default;
};

// A function object, so that the sorts inline it.
struct XThenYOrder {
    bool operator()(const XY &a_a, const XY &a_b) const {
        return a_a.x < a_b.x || (a_a.x == a_b.x && a_a.y < a_b.y);
    }
};
constexpr XThenYOrder XThenY;

// The points without NaN in x or y (a NaN breaks the ordering), their z left
// out, sorted by x and then y. Large sets are first spread into buckets of
// equal width in x while they are copied (bucket numbers never decrease with
// x), and then each bucket is sorted: far fewer comparisons than one sort of
// the whole set, and no array besides the result.
void SortedXY(const std::vector<Pt3d> &a_points, std::vector<XY> &a_sorted) {
    const auto usable = [](const Pt3d &a_point) {
        return !std::isnan(a_point.x) && !std::isnan(a_point.y);
    };
    size_t n = 0;
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -minX;
    for (const Pt3d &point : a_points) {
        if (usable(point)) {
            ++n;
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
        }
    }
    // About eight points a bucket for spread-out points: each is sorted by
    // insertion, and the bucket table stays small beside the points.
    const size_t bucketCount = n / 8;
    const double scale = static_cast<double>(bucketCount) / (maxX - minX);
    a_sorted.clear();
    if (bucketCount < 16 || !std::isfinite(maxX - minX) || !std::isfinite(scale)) {
        a_sorted.reserve(n);
        for (const Pt3d &point : a_points)
            if (usable(point))
                a_sorted.push_back({point.x, point.y});
        std::sort(a_sorted.begin(), a_sorted.end(), XThenY);
        return;
    }
    const auto bucketOf = [&](const Pt3d &a_point) {
        return std::min(bucketCount - 1, static_cast<size_t>((a_point.x - minX) * scale));
    };
    std::vector<size_t> next(bucketCount + 1, 0);
    for (const Pt3d &point : a_points)
        if (usable(point))
            ++next[bucketOf(point) + 1];
    for (size_t b = 0; b < bucketCount; ++b)
        next[b + 1] += next[b];
    a_sorted.resize(n);
    for (const Pt3d &point : a_points)
        if (usable(point))
            a_sorted[next[bucketOf(point)]++] = {point.x, point.y};
    // Bucket b now ends where b + 1 began.
    for (size_t b = 0, begin = 0; b < bucketCount; begin = next[b++])
        std::sort(a_sorted.begin() + begin, a_sorted.begin() + next[b], XThenY);
}

// gmTurnDirection's answer. Where the sine is clear of the tolerance, on
// either side, by far more than rounding, squares decide it without roots or
// a division; near the tolerance (and for extreme magnitudes) it is asked.
int TurnDirection(const XY &a_p1, const XY &a_p2, const XY &a_p3) {
    constexpr double toleranceSquared = hullAngleTolerance * hullAngleTolerance;
    const double vx = a_p1.x - a_p2.x;
    const double vy = a_p1.y - a_p2.y;
    const double wx = a_p3.x - a_p2.x;
    const double wy = a_p3.y - a_p2.y;
    const double cross = vy * wx - vx * wy;
    const double bound = toleranceSquared * ((vx * vx + vy * vy) * (wx * wx + wy * wy));
    if (bound > 1e-250 && bound < 1e200) {
        const double crossSquared = cross * cross;
        if (crossSquared > bound * (1.0 + 1e-9))
            return cross > 0.0 ? 0 : 1;
        // Straight within the tolerance: the cosine has the dot product's
        // sign, unless a dot product this tiny makes the cosine underflow.
        const double dot = vx * wx + vy * wy;
        if (crossSquared < bound * (1.0 - 1e-9) && (dot == 0.0 || std::fabs(dot) > 1e-200))
            return dot < 0.0 ? 2 : 3;
    }
    return gmTurnDirection(Pt3d(a_p1.x, a_p1.y), Pt3d(a_p2.x, a_p2.y), Pt3d(a_p3.x, a_p3.y),
                           hullAngleTolerance);
}

// Adds a_point to the chain that starts at a_chainStart, first removing the
// points it turns right from (and, without a_includeOnHull, straight on from).
void ExtendChain(std::vector<XY> &a_chain, size_t a_chainStart, const XY &a_point,
                 bool a_includeOnHull) {
    while (a_chain.size() - a_chainStart >= 2) {
        const size_t last = a_chain.size() - 1;
        const XY &before = a_chain[last - 1];
        const XY &corner = a_chain[last];
        const int turn = TurnDirection(before, corner, a_point);
        // The sine cannot tell a path that doubles back from a straight one:
        // a spike out of the chain (a clockwise corner) goes, a notch stays.
        const bool spike =
            turn == 3 && gmCounterClockwiseTri(Pt3d(a_point.x, a_point.y), Pt3d(corner.x, corner.y),
                                               Pt3d(before.x, before.y));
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
    std::vector<XY> sorted;
    SortedXY(a_points, sorted);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    std::vector<XY> chain;
    if (sorted.size() < 3) {
        chain = sorted;
    } else {
        for (const XY &point : sorted)
            ExtendChain(chain, 0, point, a_includeOnHull);
        chain.pop_back();
        const size_t upperStart = chain.size();
        for (auto point = sorted.rbegin(); point != sorted.rend(); ++point)
            ExtendChain(chain, upperStart, *point, a_includeOnHull);
        chain.pop_back();
    }
    a_hull.reserve(chain.size());
    for (const XY &point : chain)
        a_hull.emplace_back(point.x, point.y, 0.0);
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

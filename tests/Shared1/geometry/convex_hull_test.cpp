#include "Shared1/geometry/convex_hull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using namespace zyl;

namespace {

using Pts = std::vector<Pt3d>;

Pts Hull(const Pts &a_points, bool a_includeOnHull) {
    Pts hull = {{9, 9, 9}};
    gmConvexHull(a_points, hull, a_includeOnHull);
    return hull;
}

std::vector<int> Inside(const Pts &a_points) {
    std::vector<int> inside = {42};
    gmPtsInsideHull(a_points, inside);
    return inside;
}

} // namespace

TEST(ConvexHull, SmallSetsAreTheirOwnHull) {
    EXPECT_TRUE(Hull({}, false).empty());
    EXPECT_EQ(Hull({{1, 1}}, false), (Pts{{1, 1}}));
    EXPECT_EQ(Hull({{0, 1}, {0, 0}}, true), (Pts{{0, 0}, {0, 1}}));
    EXPECT_EQ(Hull({{0, 1}, {0, 1}}, false), (Pts{{0, 1}}));
    EXPECT_EQ(Hull({{0, 1, 5}, {0, 1, 7}}, false), (Pts{{0, 1}})) << "z plays no part";
    EXPECT_TRUE(gmIsConvexPoly({{0, 0}, {0, 1}}));
    EXPECT_TRUE(gmIsConvexPoly({{0, 1}, {0, 1}}));
    const Pts triangle = {{0, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(Hull(triangle, false), (Pts{{0, 0}, {1, 1}, {0, 1}}));
    EXPECT_TRUE(gmIsConvexPoly(triangle));
    EXPECT_TRUE(gmIsConvexPoly(Pts(triangle.rbegin(), triangle.rend())));
}

TEST(ConvexHull, CornersOnlyOrEdgePointsToo) {
    const Pts square = {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1.75, 1.25}, {1.25, 1.75}, {1.5, 1.5}};
    EXPECT_FALSE(gmIsConvexPoly(square));
    const Pts squareHull = Hull(square, false);
    EXPECT_EQ(squareHull, (Pts{{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    EXPECT_TRUE(gmIsConvexPoly(squareHull));

    const Pts withEdges = {{2, 2, 4}, {0, 1, 5},     {0, 0.5, 6},
                           {0, 0, 1}, {0.2, 0.5, 2}, {0.5, 0.5, 3}};
    EXPECT_FALSE(gmIsConvexPoly(withEdges));
    const Pts edgeHull = Hull(withEdges, true);
    EXPECT_EQ(edgeHull, (Pts{{0, 0}, {0.5, 0.5}, {2, 2}, {0, 1}, {0, 0.5}}));
    EXPECT_TRUE(gmIsConvexPoly(edgeHull));
    EXPECT_EQ(Hull(withEdges, false), (Pts{{0, 0}, {2, 2}, {0, 1}}));

    const Pts diagonal = {{0, 0}, {0.2, 0.5}, {0.5, 0.5}, {1, 1}, {2, 2}, {4, 3}, {0, 3}, {0, 0.5}};
    EXPECT_FALSE(gmIsConvexPoly(diagonal));
    const Pts diagonalHull = Hull(diagonal, true);
    EXPECT_EQ(diagonalHull, (Pts{{0, 0}, {4, 3}, {0, 3}, {0, 0.5}}));
    EXPECT_TRUE(gmIsConvexPoly(diagonalHull));

    const Pts line = {{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(Hull(line, false), (Pts{{0, 0}, {2, 0}}));
    EXPECT_EQ(Hull(line, true), (Pts{{0, 0}, {1, 0}, {2, 0}, {1, 0}}));
}

TEST(ConvexHull, TurnsWithinATenthOfADegreeCountAsStraight) {
    // The middle point bends the bottom edge by about 0.06 degrees.
    const Pts bent = {{0, 0}, {1000, -0.5}, {2000, 0}, {1000, 1000}};
    EXPECT_EQ(Hull(bent, true), (Pts{{0, 0}, {1000, -0.5}, {2000, 0}, {1000, 1000}}));
    EXPECT_EQ(Hull(bent, false), (Pts{{0, 0}, {2000, 0}, {1000, 1000}}));
    // The same bend at another scale gives the same answer.
    Pts small = bent;
    for (Pt3d &point : small)
        point = point * 1e-4;
    EXPECT_EQ(Hull(small, false).size(), 3u);
}

TEST(ConvexHull, PointsWithNaNTakeNoPart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Pts points = {{0, 0}, {nan, 5}, {1, 0}, {1, nan}, {0, 1}};
    for (int i = 0; i < 50; ++i)
        points.emplace_back(nan, i);
    EXPECT_EQ(Hull(points, false), (Pts{{0, 0}, {1, 0}, {0, 1}}));
}

// Sorted by x, points close in x and far apart in y make paths that double
// back almost exactly; the spikes they leave must not stay on the hull.
TEST(ConvexHull, RandomHullIsConvexAndHoldsEveryPoint) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    Pts points(2000);
    for (Pt3d &point : points)
        point = Pt3d(coordinate(random), coordinate(random), coordinate(random));
    const Pts hull = Hull(points, false);
    ASSERT_GE(hull.size(), 3u);
    EXPECT_EQ(hull.front(), *std::min_element(hull.begin(), hull.end()));
    for (size_t i = 0; i < hull.size(); ++i) {
        const Pt3d &a = hull[i];
        const Pt3d &b = hull[(i + 1) % hull.size()];
        EXPECT_EQ(a.z, 0.0);
        // Points a turn within the tolerance outside an edge may be left out.
        const double slack =
            hullAngleTolerance * ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        for (const Pt3d &p : points)
            ASSERT_GE((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x), -slack);
        const Pt3d &c = hull[(i + 2) % hull.size()];
        EXPECT_GT((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 0.0)
            << "a corner turns left";
    }
    EXPECT_EQ(Inside(points).size(), points.size() - Hull(points, true).size());
}

TEST(ConvexHull, PointsInsideTheHull) {
    using Ints = std::vector<int>;
    EXPECT_EQ(Inside({{0, 0}}), Ints{});
    EXPECT_EQ(Inside({{0, 0}, {0, 1}, {1, 1}}), Ints{});
    EXPECT_EQ(Inside({{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}}), Ints{});
    EXPECT_EQ(Inside({{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0.75, 0.5, 4}}), Ints{3});
    EXPECT_EQ(Inside({{0, 0, 1}, {0.5, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}}), Ints{});
    // Every copy of an inside point is listed, no copy of a hull point.
    EXPECT_EQ(Inside({{0.5, 0.5}, {0, 0}, {2, 0}, {0, 0, 9}, {0.5, 0.5, 1}, {0, 2}}), (Ints{0, 4}));
}

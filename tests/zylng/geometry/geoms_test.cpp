#include "zylng/geometry/geoms.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_2_algorithms.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// Sets the shared XY tolerance for one test and puts the old one back.
class XyTolScope {
  public:
    explicit XyTolScope(double a_tol) : m_old(gmXyTol()) { gmXyTol(true, a_tol); }
    ~XyTolScope() { gmXyTol(true, m_old); }

  private:
    double m_old;
};

} // namespace

TEST(geoms, XyToleranceStartsAtOneNanoAndFollowsTheLastSet) {
    EXPECT_EQ(gmXyTol(), 1e-9);
    EXPECT_FALSE(gmEqualPointsXY(0, 0, 2e-6, 0));
    {
        XyTolScope scope(1e-5);
        EXPECT_EQ(gmXyTol(), 1e-5);
        EXPECT_EQ(gmXyTol(false, 3.0), 1e-5) << "the value is ignored without set";
        EXPECT_TRUE(gmEqualPointsXY(0, 0, 2e-6, 0));
        EXPECT_TRUE(gmEqualPointsXY(0, 0, 0, 0));
        // A disc in XY, a box in XYZ.
        EXPECT_FALSE(gmEqualPointsXY(0, 0, 1e-5, 1e-5));
        EXPECT_TRUE(gmEqualPointsXYZ(0, 0, 0, 1e-5, 1e-5, 1e-5));
        EXPECT_FALSE(gmEqualPointsXYZ(0, 0, 0, 0, 0, 2e-5));
    }
    EXPECT_EQ(gmXyTol(), 1e-9);
    EXPECT_FALSE(gmEqualPointsXY(0, 0, 2e-6, 0));
}

TEST(geoms, ToleranceComparisonsAreInclusive) {
    EXPECT_TRUE(EQ_TOL(1.0, 1.5, 0.5));
    EXPECT_FALSE(EQ_TOL(1.0, 1.5001, 0.5));
    EXPECT_FALSE(GT_TOL(1.5, 1.0, 0.5));
    EXPECT_TRUE(GT_TOL(1.5001, 1.0, 0.5));
    EXPECT_TRUE(gmEqualPointsXY(Pt3d(0, 0, 5), Pt3d(0.3, 0.4, -5), 0.5));
    EXPECT_FALSE(gmEqualPointsXY(Pt3d(0, 0, 0), Pt3d(0.3, 0.41, 0), 0.5));
    EXPECT_TRUE(gmEqualPointsXYZ(Pt3d(0, 0, 0), Pt3d(0.5, 0.5, 0.5), 0.5));
}

TEST(geoms, AnglesBetweenVectorsRunCounterClockwise) {
    struct Case {
        double dx1, dy1, dx2, dy2, degrees;
    };
    const Case cases[] = {
        {10, 0, 5, 5, 45},
        {5, 5, 10, 0, 315},
        {10, 0, 0, 10, 90},
        {10, 0, 10, 5, 26.565051},
        {10, 5, 10, 0, 333.434949},
        {0, 5, -10, 0, 90},
        {-10, 0, 0, 5, 270},
        {-10, -5, 0, -5, 63.434949},
        {0, -5, -10, -5, 296.565051},
        {0, 0, 5, 5, 0},
        {5, 5, 0, 0, 0},
        {3, 4, 6, 8, 0},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(gmAngleBetween2DVectors(c.dx1, c.dy1, c.dx2, c.dy2) * kDegrees, c.degrees, 1e-5)
            << c.dx1 << "," << c.dy1 << " to " << c.dx2 << "," << c.dy2;
    }
    // Given lengths are used as they are: the second vector's comes first.
    EXPECT_NEAR(gmAngleBetween2DVectors(10, 0, 0, 10, 10, 10) * kDegrees, 90, 1e-9);
    EXPECT_EQ(gmAngleBetween2DVectors(10, 0, 0, 10, 0, 10), 0.0);
    EXPECT_NEAR(gmAngleBetweenEdges(Pt3d(11, 1, 0), Pt3d(1, 1, 0), Pt3d(1, 11, 0)) * kDegrees, 90,
                1e-9);
}

TEST(geoms, TurnDirections) {
    const Pt3d p1(0, 0, 0), p2(1, 0, 0);
    struct Case {
        Pt3d p3;
        int expected;
    };
    const Case cases[] = {{{1, 1}, 0},
                          {{1, -1}, 1},
                          {{2, 0}, 2},
                          {{0.5, 0}, 3},
                          {{1, 0}, 3},
                          // within the sine tolerance of the line
                          {{2, 0.001}, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(gmTurnDirection(p1, p2, c.p3, 0.0017453), c.expected) << c.p3.x << "," << c.p3.y;
    EXPECT_EQ(gmTurnDirection(p2, p2, Pt3d(5, 5), 0.0017453), 3);
    EXPECT_TRUE(gmCounterClockwiseTri(Pt3d(0, 0), Pt3d(10, 0), Pt3d(0, 10)));
    EXPECT_FALSE(gmCounterClockwiseTri(Pt3d(0, 0), Pt3d(0, 10), Pt3d(10, 0)));
    EXPECT_FALSE(gmCounterClockwiseTri(Pt3d(0, 0), Pt3d(5, 5), Pt3d(10, 10)));
}

TEST(geoms, PointsOnLinesAndSegments) {
    const Pt3d a(0, 0, 0), b(10, 0, 0);
    EXPECT_TRUE(gmPointOnSegmentWithTol(a, b, 10.005, 0.005, 0.01));
    EXPECT_FALSE(gmPointOnSegmentWithTol(a, b, 10.02, 0, 0.01));
    EXPECT_FALSE(gmPointOnSegmentWithTol(a, b, 5, 0.02, 0.01));
    EXPECT_TRUE(gmPointOnLineWithTol(a, b, 50, 0.01, 0.01));
    // A segment within the tolerance is its first point under the XY tolerance.
    const Pt3d tiny(1e-12, 0, 0);
    EXPECT_FALSE(gmPointOnLineWithTol(a, tiny, 1e-7, 0, 1e-6));
    EXPECT_TRUE(gmPointOnLineWithTol(a, tiny, 1e-10, 0, 1e-6));
}

TEST(geoms, PolygonAreaIsSignedAndIgnoresTheClosingPoint) {
    std::vector<Pt3d> square{{0, 0, 3}, {5, 0, -1}, {5, 5, 8}, {0, 5, 0}};
    EXPECT_EQ(gmPolygonArea(square.data(), 4), 25.0);
    std::vector<Pt3d> reversed(square.rbegin(), square.rend());
    EXPECT_EQ(gmPolygonArea(reversed.data(), 4), -25.0);
    square.push_back({0, 0, 0});
    EXPECT_EQ(gmPolygonArea(square.data(), 5), 25.0);
    EXPECT_EQ(gmPolygonArea(square.data(), 1), 0.0);
}

TEST(geoms, PolygonAreaKeepsItsPrecisionAtMapCoordinates) {
    const std::vector<Pt3d> centimetre{
        {5e6, 5e6}, {5e6 + 0.01, 5e6}, {5e6 + 0.01, 5e6 + 0.01}, {5e6, 5e6 + 0.01}};
    // The corners themselves are rounded to about 1e-9 there.
    EXPECT_NEAR(gmPolygonArea(centimetre.data(), 4), 1e-4, 1e-11);

    // Against the exact area of random star-shaped polygons of every size,
    // near the origin and at map coordinates.
    using K = CGAL::Exact_predicates_exact_constructions_kernel;
    std::mt19937 random(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int p = 0; p < 3000; ++p) {
        const double offset = p % 2 ? 5e6 : 0.0;
        const double radius = std::pow(10.0, -3 + 6 * unit(random));
        const int count = 3 + static_cast<int>(unit(random) * 20);
        std::vector<double> angles;
        for (int i = 0; i < count; ++i)
            angles.push_back(unit(random) * 2 * M_PI);
        std::sort(angles.begin(), angles.end());
        std::vector<Pt3d> pts;
        std::vector<K::Point_2> exact;
        for (double angle : angles) {
            const double r = radius * unit(random);
            pts.emplace_back(offset + r * std::cos(angle), offset + r * std::sin(angle));
            exact.emplace_back(pts.back().x, pts.back().y);
        }
        const double expected =
            CGAL::to_double(CGAL::polygon_area_2(exact.begin(), exact.end(), K()));
        // Each term is rounded at the scale of the polygon's own extent.
        const double bound = 8 * count * std::numeric_limits<double>::epsilon() * radius * radius;
        EXPECT_NEAR(gmPolygonArea(pts.data(), count), expected, bound)
            << p << " radius " << radius << " at " << offset;
    }
}

TEST(geoms, CentroidsOfPointsAndOfPolygons) {
    const std::vector<Pt3d> pts{{0, 0, 1}, {10, 0, 1}, {10, 5, 1}, {10, 10, 1}, {0, 10, 1}};
    const Pt3d mean = gmComputeCentroid(pts);
    EXPECT_DOUBLE_EQ(mean.x, 6);
    EXPECT_DOUBLE_EQ(mean.y, 5);
    EXPECT_DOUBLE_EQ(mean.z, 1);
    const Pt3d area = gmComputePolygonCentroid(pts);
    EXPECT_DOUBLE_EQ(area.x, 5);
    EXPECT_DOUBLE_EQ(area.y, 5);
    EXPECT_EQ(area.z, 0);
    // Far from the origin the box-centred sums keep the precision.
    std::vector<Pt3d> far;
    for (const Pt3d &p : pts)
        far.push_back(p + Pt3d(4.5e6, 3.2e6, 0));
    const Pt3d farArea = gmComputePolygonCentroid(far);
    EXPECT_NEAR(farArea.x, 4.5e6 + 5, 1e-8);
    EXPECT_NEAR(farArea.y, 3.2e6 + 5, 1e-8);
    const Pt3d empty = gmComputePolygonCentroid({});
    EXPECT_EQ(empty.x, 0);
    EXPECT_EQ(empty.y, 0);
}

TEST(geoms, PolygonCentroidWithoutAreaIsTheMeanOfThePoints) {
    const std::vector<std::vector<Pt3d>> degenerate{
        {{2, 3, 7}},
        {{0, 0, 0}, {4, 2, 0}},
        {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}},
        {{4.5e6 + 0.1, 3.2e6 + 0.3, 0}, {4.5e6 + 0.7, 3.2e6 + 2.1, 0}, {4.5e6 + 1.3, 3.2e6 + 3.9}},
        {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}},
    };
    for (const auto &pts : degenerate) {
        const Pt3d c = gmComputePolygonCentroid(pts);
        const Pt3d mean = gmComputeCentroid(pts);
        EXPECT_NEAR(c.x, mean.x, 1e-9);
        EXPECT_NEAR(c.y, mean.y, 1e-9);
        EXPECT_EQ(c.z, 0);
    }
}

TEST(geoms, ExtentsRangesAndDistances) {
    Pt3d lo(0, 0, 0), hi(0, 0, 0);
    gmAddToExtents(Pt3d(1, 0, 0), lo, hi);
    gmAddToExtents(Pt3d(0, 0, -1), lo, hi);
    gmAddToExtents(Pt3d(0.5, 0, -0.5), lo, hi);
    EXPECT_EQ(lo.z, -1);
    EXPECT_EQ(hi.x, 1);
    EXPECT_EQ(lo.x, 0);
    EXPECT_EQ(gmZRangeMidpoint({}), 0.0);
    EXPECT_EQ(gmZRangeMidpoint({{0, 0, 2}, {0, 0, 10}, {0, 0, 4}}), 6.0);
    EXPECT_EQ(gmXyDistance(Pt3d(0, 0, 9), Pt3d(3, 4, -9)), 5.0);
    EXPECT_EQ(gmSquaredXyDistance(Pt3d(0, 0, 9), Pt3d(3, 4, -9)), 25.0);
    EXPECT_EQ(gmDeterminant2x2(1, 2, 3, 4), -2.0);
}

TEST(geoms, PointArithmeticAndText) {
    const Pt3d sum = (Pt3d(1, 2, 3) + Pt3d(4, 5, 6) - Pt3d(1, 1, 1)) / 2.0;
    EXPECT_EQ(sum.x, 2);
    EXPECT_EQ(sum.y, 3);
    EXPECT_EQ(sum.z, 4);
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << std::setw(20) << std::setfill('*')
         << Pt3d(1, 2.5, -3) << "|" << Pt3d(0, 0, 0);
    EXPECT_EQ(text.str(), "*****1.00,2.50,-3.00|0.00,0.00,0.00");
    EXPECT_TRUE(Pt2i(3, -4) == Pt2i(3, -4));
    EXPECT_FALSE(Pt2i(3, -4) == Pt2i(3, 4));
}

TEST(geoms, ClosestPointsOnSegments) {
    const Pt3d start(0, 0, 0), end(10, 0, 10);
    Pt3d closest(-1, -1, -1);
    EXPECT_DOUBLE_EQ(9.0, gmClosestPointOnSegment2D(start, end, {4, 3, 0}, closest));
    EXPECT_EQ(Pt3d(4, 0, 4), closest);
    EXPECT_DOUBLE_EQ(4.0 + 1.0, gmClosestPointOnSegment2D(start, end, {12, 1, 0}, closest));
    EXPECT_EQ(Pt3d(10, 0, 10), closest);
    // A zero-length segment: the distance to its start, no closest point.
    closest = Pt3d(-1, -1, -1);
    EXPECT_DOUBLE_EQ(25.0, gmClosestPointOnSegment2D(start, start, {3, 4, 0}, closest));
    EXPECT_EQ(Pt3d(-1, -1, -1), closest);

    EXPECT_DOUBLE_EQ(std::sqrt(1.5), gmClosestPointOnSegment3D(start, end, {5, 1, 6}, closest));
    EXPECT_EQ(Pt3d(5.5, 0, 5.5), closest);
    EXPECT_DOUBLE_EQ(1.0, gmClosestPointOnSegment3D(start, end, {-1, 0, 0}, closest));
    EXPECT_EQ(start, closest);
}

TEST(geoms, CollinearityWithinATolerance) {
    struct Case {
        Pt3d a, b, c;
        double tol;
        bool collinear;
    };
    for (const Case &c : std::vector<Case>{{{0, 0, 0}, {10, 0, 0}, {5, 0.05, 0}, 0.1, true},
                                           {{0, 0, 0}, {10, 0, 0}, {5, 0.5, 0}, 0.1, false},
                                           // c far away on the line through a and b.
                                           {{0, 0, 0}, {1, 0, 0}, {50, 0.01, 0}, 0.1, true},
                                           // a and b closer than the tolerance: c must be a.
                                           {{0, 0, 0}, {0.01, 0, 0}, {0, 0, 0}, 0.1, true}}) {
        EXPECT_EQ(c.collinear, gmCollinearWithTol(c.a, c.b, c.c, c.tol)) << c.c;
    }
    EXPECT_DOUBLE_EQ(3 * M_PI / 2, gmAngleCCW({1, 0, 0}, {0, 0, 0}, {0, -1, 0}));
    EXPECT_DOUBLE_EQ(M_PI, gmAngleCCW({1, 0, 0}, {0, 0, 0}, {-1, 0, 0}));
    EXPECT_EQ(0.0, gmAngleCCW({0, 0, 0}, {0, 0, 0}, {-1, 0, 0}));
    EXPECT_TRUE(gmEqualPointsXYZWithTol({0, 0, 0}, {0.1, -0.1, 0.1}, 0.1));
    EXPECT_TRUE(gmPointOnSegment({5, 0, 0}, {0, 0, 0}, {10, 0, 0}));
    EXPECT_FALSE(gmPointOnSegment({11, 0, 0}, {0, 0, 0}, {10, 0, 0}));
}

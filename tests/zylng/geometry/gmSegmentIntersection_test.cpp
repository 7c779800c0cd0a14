#include "zylng/geometry/gmSegmentIntersection.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>

namespace {

struct Meeting {
    Pt3d one1, one2, two1, two2;
    double tol;
    bool meets;
    double x, y; // the meeting point, when it meets
    // How far the meeting point may lie from (x, y): where the segments only
    // come near, any point within the tolerance of both is a fair answer.
    double near = 1e-9;
};

} // namespace

TEST(gmSegmentIntersection, TolerantIntersectionCases) {
    const Meeting cases[] = {
        {{-5, 0, 10}, {5, 0, -10}, {0, -5, 50}, {0, 5, 100}, 0, true, 0, 0},
        {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, 0, false, 0, 0},
        {{-88.17592213795, 30.2297178671644, 0},
         {-88.1711631843, 30.229083809523, 0},
         {-88.17116253901, 30.229083723548, 0},
         {-88.1727133856442, 30.2309557578415, 0},
         0,
         false,
         0,
         0},
        {{0, -32, 0}, {480, 38, 0}, {480, 40, 0}, {480, 38, 0}, 0.001, true, 480, 38},
        {{0, -32, 0}, {480, 38.0005, 0}, {480, 40, 0}, {480, 38, 0}, 0.001, true, 480, 38.0005},
        {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0.5001, 0.4999, 0}, 0.001, true, 0.5, 0.5},
        {{10, 10, 0}, {20, 10, 10}, {5, 20, 20}, {15, 20, 15}, 4.79e-6, false, 0, 0},
        {{10, 10, 0}, {25, 25, 10}, {10, 15, 20}, {20, 10, 15}, 4.79e-6, true, 40.0 / 3, 40.0 / 3},
        // The end (25, 25) lies 4.73e-6 below segment two's line, 4.23e-6
        // from it: they meet; at 4.8e-6 below, 4.29e-6 from it, they still
        // do; 5.37e-6 below, 4.8e-6 from it, they do not.
        {{10, 10, 0},
         {25, 25, 0},
         {15, 30.00000473, 0},
         {35, 20.00000473, 0},
         4.79e-6,
         true,
         25,
         25.00000473,
         4.79e-6},
        {{10, 10, 0},
         {25, 25, 0},
         {15, 30.0000048, 0},
         {35, 20.0000048, 0},
         4.79e-6,
         true,
         25,
         25.0000048,
         4.79e-6},
        {{10, 10, 0},
         {25, 25, 0},
         {15, 30.0000053666, 0},
         {35, 20.0000053666, 0},
         4.79e-6,
         false,
         0,
         0},
        {{10, 10, 0},
         {25, 25, 0},
         {25, 25.00000473, 0},
         {45, 15.00000473, 0},
         4.79e-6,
         true,
         25,
         25.00000473,
         4.79e-6},
        {{10, 10, 0},
         {25, 25, 0},
         {25.1, 25.00000473, 0},
         {45, 15.00000473, 0},
         4.79e-6,
         false,
         0,
         0},
        // nearly collinear, the ends of one a few millionths below the other
        {{206257.24738645, 4769600.0000167, 10},
         {216317.41982991, 4769600.000011, -10},
         {200000, 4769600.000021, 50},
         {207182.99426299, 4769600.000021, 100},
         4.79e-6,
         true,
         206257.24738645,
         4769600.000021},
        // short perpendicular segments are not taken for parallel ones
        {{0, 0, 0}, {0.01, 0, 0}, {0.005, -0.005, 0}, {0.005, 0.005, 0}, 0.001, true, 0.005, 0},
        // zero-length segments
        {{3, 3, 0}, {3, 3, 0}, {0, 3, 0}, {6, 3, 0}, 0.01, false, 0, 0},
        // long segments at a slight angle are still called parallel
        {{0, 0, 0}, {1000, 0, 0}, {0, 0.0001, 0}, {1000, 0.0006, 0}, 0.001, false, 0, 0},
        // 1e-10 apart at 0.57 degrees, the lines crossing just beyond an end
        {{0, 0, 0}, {2, 0, 0}, {1, 1e-10, 0}, {2, 0.0100000001, 0}, 1e-9, true, 1, 0},
    };
    for (const Meeting &c : cases) {
        double x = -1, y = -1, z1 = -1, z2 = -1;
        const bool meets = gmIntersectLineSegmentsWithTol(c.one1, c.one2, c.two1, c.two2, &x, &y,
                                                          &z1, &z2, c.tol) == 1;
        EXPECT_EQ(meets, c.meets) << c.one1 << " " << c.one2 << " / " << c.two1 << " " << c.two2;
        if (meets && c.meets) {
            EXPECT_NEAR(x, c.x, c.near);
            EXPECT_NEAR(y, c.y, c.near);
        }
        if (!meets) {
            EXPECT_EQ(x, -1) << "nothing is written when the segments do not meet";
        }
    }
}

TEST(gmSegmentIntersection, ElevationOnEachSegmentAndNullOutputs) {
    const Pt3d one1(-5, 0, 10), one2(5, 0, -10), two1(0, -5, 50), two2(0, 5, 100);
    double z1 = 0, z2 = 0;
    ASSERT_TRUE(gmIntersectLineSegmentsNoTol(one1, one2, two1, two2, nullptr, nullptr, &z1, &z2));
    EXPECT_DOUBLE_EQ(z1, 0);
    EXPECT_DOUBLE_EQ(z2, 75);
    ASSERT_TRUE(gmIntersectLineSegmentsNoTol(two1, two2, one1, one2, nullptr, nullptr, &z1, &z2));
    EXPECT_DOUBLE_EQ(z1, 75);
    EXPECT_DOUBLE_EQ(z2, 0);
    EXPECT_TRUE(
        gmIntersectLineSegmentsNoTol(one1, one2, two1, two2, nullptr, nullptr, nullptr, nullptr));
}

TEST(gmSegmentIntersection, FixedToleranceTest) {
    struct Case {
        Pt3d two1, two2;
        bool meets;
    };
    const Pt3d a(0, 0, 0), b(2, 0, 0);
    const Case cases[] = {{{1, -1}, {1, 1}, true},        {{2, 0}, {3, 5}, true},
                          {{2.0000005, 0}, {3, 5}, true}, {{2.000002, 0}, {3, 5}, false},
                          {{1, 0}, {3, 0}, false},        {{1, 0.5}, {1, 2}, false},
                          {{1, 1}, {1, 1}, false}};
    for (const Case &c : cases)
        EXPECT_EQ(gmSegmentsIntersect(a, b, c.two1, c.two2), c.meets) << c.two1 << " " << c.two2;
}

TEST(gmSegmentIntersection, ThreePointsCollinear) {
    EXPECT_TRUE(gmThreePointsCollinear(Pt3d(0, 0), Pt3d(10, 0), Pt3d(20, 0.001), 0.01));
    EXPECT_FALSE(gmThreePointsCollinear(Pt3d(0, 0), Pt3d(10, 0), Pt3d(20, 1), 0.01));
    // The third pairing decides: p2 lies on the line p3 p1.
    EXPECT_TRUE(gmThreePointsCollinear(Pt3d(0, 0), Pt3d(0, 0.0001), Pt3d(5, 0), 0.001));
}

TEST(gmSegmentIntersection, MeetsExactlyWhenTheExactDistanceIsWithinTheTolerance) {
    using K = CGAL::Exact_predicates_exact_constructions_kernel;
    std::mt19937 random(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto angle = [&] { return unit(random) * 2 * M_PI; };
    for (int i = 0; i < 2000; ++i) {
        // Segment two starts up to twice the tolerance from a point on or
        // just beyond segment one, at map coordinates every other time.
        const double tol = std::pow(10.0, -9 + 6 * unit(random));
        const double offset = i % 2 ? 5e6 : 0.0;
        const double length1 = std::pow(10.0, -2 + 4 * unit(random));
        const double length2 = std::pow(10.0, -2 + 4 * unit(random));
        const double a1 = angle(), a2 = angle(), a3 = angle();
        const Pt3d one1(offset + unit(random), offset + unit(random), 1);
        const Pt3d one2(one1.x + length1 * std::cos(a1), one1.y + length1 * std::sin(a1), 2);
        const double along = -0.1 + 1.2 * unit(random), gap = 2 * tol * unit(random);
        const Pt3d two1(one1.x + along * (one2.x - one1.x) + gap * std::cos(a2),
                        one1.y + along * (one2.y - one1.y) + gap * std::sin(a2), 3);
        const Pt3d two2(two1.x + length2 * std::cos(a3), two1.y + length2 * std::sin(a3), 4);
        // Nearly parallel pairs are refused by rule, whatever their distance.
        const double cross =
            (one2.x - one1.x) * (two2.y - two1.y) - (one2.y - one1.y) * (two2.x - two1.x);
        const double shorter = std::min(length1, length2);
        if (std::fabs(cross) <= 2 * tol * shorter)
            continue;
        const auto point = [](const Pt3d &a_p) { return K::Point_2(a_p.x, a_p.y); };
        const K::Segment_2 exactOne(point(one1), point(one2)), exactTwo(point(two1), point(two2));
        const K::FT distance2 = CGAL::squared_distance(exactOne, exactTwo);
        // The end points themselves are rounded to a few units in the last
        // place of the coordinates: pairs that close to the tolerance may go
        // either way.
        const double rounding = 16 * std::numeric_limits<double>::epsilon() * (offset + 2);
        const double distance = std::sqrt(CGAL::to_double(distance2));
        if (std::fabs(distance - tol) <= rounding)
            continue;
        double x = 0, y = 0;
        const bool meets =
            gmIntersectLineSegmentsWithTol(one1, one2, two1, two2, &x, &y, nullptr, nullptr, tol);
        ASSERT_EQ(meets, distance2 <= K::FT(tol) * K::FT(tol))
            << std::setprecision(17) << one1 << " " << one2 << " / " << two1 << " " << two2
            << " tol " << tol << " distance " << distance;
        if (meets) {
            const K::Point_2 meeting(x, y);
            const double reach = (tol + rounding) * (tol + rounding);
            EXPECT_LE(CGAL::to_double(CGAL::squared_distance(meeting, exactOne)), reach);
            EXPECT_LE(CGAL::to_double(CGAL::squared_distance(meeting, exactTwo)), reach);
        }
    }
}

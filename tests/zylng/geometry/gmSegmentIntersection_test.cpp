#include "zylng/geometry/gmSegmentIntersection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Meeting {
    Pt3d one1, one2, two1, two2;
    double tol;
    bool meets;
    double x, y; // the meeting point, when it meets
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
        {{10, 10, 0},
         {25, 25, 0},
         {15, 30.00000473, 0},
         {35, 20.00000473, 0},
         4.79e-6,
         true,
         25,
         25.00000473},
        {{10, 10, 0}, {25, 25, 0}, {15, 30.0000048, 0}, {35, 20.0000048, 0}, 4.79e-6, false, 0, 0},
        {{10, 10, 0},
         {25, 25, 0},
         {25, 25.00000473, 0},
         {45, 15.00000473, 0},
         4.79e-6,
         true,
         25,
         25.00000473},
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
    };
    for (const Meeting &c : cases) {
        double x = -1, y = -1, z1 = -1, z2 = -1;
        const bool meets = gmIntersectLineSegmentsWithTol(c.one1, c.one2, c.two1, c.two2, &x, &y,
                                                          &z1, &z2, c.tol) == 1;
        EXPECT_EQ(meets, c.meets) << c.one1 << " " << c.one2 << " / " << c.two1 << " " << c.two2;
        if (meets && c.meets) {
            EXPECT_NEAR(x, c.x, 1e-9);
            EXPECT_NEAR(y, c.y, 1e-9);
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

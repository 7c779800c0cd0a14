#include "Shared1/util/compare.h"

#include <gtest/gtest.h>

using namespace zyl::util;

TEST(Compare, MinAndMaxAreExact) {
    struct Case {
        double a, b, c, min2, max2, min3, max3;
    };
    const Case cases[] = {
        {2.0, 1.9, 1.0, 1.9, 2.0, 1.0, 2.0},
        {5.0, 7.0, 6.0, 5.0, 7.0, 5.0, 7.0},
        {42.0, 42.00000001, 5.2, 42.0, 42.00000001, 5.2, 42.00000001},
        {41.9999, 42.0, 6.0, 41.9999, 42.0, 6.0, 42.0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Min(c.a, c.b), c.min2);
        EXPECT_EQ(Max(c.a, c.b), c.max2);
        EXPECT_EQ(Min(c.a, c.b, c.c), c.min3);
        EXPECT_EQ(Max(c.a, c.b, c.c), c.max3);
    }
    EXPECT_EQ(Min(3, -2, 1), -2);
}

TEST(Compare, SquaresRootsAndDistances) {
    EXPECT_EQ(Sqr(2.0), 4.0);
    EXPECT_EQ(Sqr(-3), 9);
    EXPECT_EQ(Sqrt(4.0), 2.0);
    EXPECT_EQ(Sqrt(4), 2.0);
    EXPECT_EQ(Sqrt(16), 4.0);
    EXPECT_DOUBLE_EQ(Sqrt(2), 1.4142135623730951);
    EXPECT_EQ(Dist(1.0, 1.0, 4.0, 5.0), 5.0);
    EXPECT_EQ(Dist(1, 1, 4, 5), 5.0);
}

TEST(Compare, ToleranceAndEpsilon) {
    EXPECT_FALSE(EqEps(1.0, 2.0, 0.1));
    EXPECT_TRUE(EqEps(1.0, 2.0, 0.34));
    EXPECT_TRUE(LtEps(1.0, 2.0, 0.1));
    EXPECT_FALSE(LtEps(1.0, 2.0, 0.5));
    EXPECT_TRUE(GtEps(2.0, 1.0, 0.1));
    EXPECT_FALSE(GtEps(2.0, 1.0, 0.5));
    EXPECT_TRUE(LtEqEps(1.0, 2.0, 0.1));
    EXPECT_TRUE(LtEqEps(1.0, 2.0, 0.34));
    EXPECT_FALSE(LtEqEps(2.0, 1.0, 0.1));
    EXPECT_TRUE(GtEqEps(2.0, 1.0, 0.1));
    EXPECT_TRUE(GtEqEps(2.0, 1.0, 0.34));
    EXPECT_FALSE(GtEqEps(1.0, 2.0, 0.1));
    EXPECT_FALSE(EqTol(1.0, 2.0, 0.1));
    EXPECT_TRUE(EqTol(1.0, 2.0, 1.1));
    EXPECT_TRUE(EqTol(1.0, 2.0, 1.0));
    EXPECT_TRUE(LtEqTol(2.0, 1.0, 1.1));
    EXPECT_FALSE(LtEqTol(2.0, 1.0, 0.5));
    // The scale is |a + b|, not |a| + |b|.
    for (double x : {1.0, -3.5, 1e-300, 1e300})
        EXPECT_FALSE(EqEps(x, -x, 1e10)) << x;
    EXPECT_TRUE(EqEps(0.0, -0.0, 0.0));
}

#include "Shared1/num_util/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Rounding, RoundToInteger) {
    EXPECT_EQ(zyl::RoundToInteger(2.5), 3.0);
    EXPECT_EQ(zyl::RoundToInteger(-2.5), -3.0);
    EXPECT_EQ(zyl::RoundToInteger(0.49), 0.0);
    EXPECT_EQ(zyl::RoundToInteger(-0.49), 0.0);
    const double negativeZero = zyl::RoundToInteger(-0.0);
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_FALSE(std::signbit(negativeZero));
    EXPECT_EQ(zyl::RoundToInteger(2147483646.5), 2147483647.0);
    EXPECT_EQ(zyl::RoundToInteger(3e9 + 0.5), 3e9 + 1);
    EXPECT_EQ(zyl::RoundToInteger(-3e9 - 0.5), -3e9 - 1);
    EXPECT_EQ(zyl::RoundToInteger(1e20), 1e20);
    EXPECT_EQ(zyl::RoundToInteger(4503599627370497.0), 4503599627370497.0);
    EXPECT_TRUE(std::isinf(zyl::RoundToInteger(std::numeric_limits<double>::infinity())));
}

TEST(Rounding, RoundToIntAndTolerance) {
    EXPECT_EQ(zyl::RoundToInt(1.5), 2);
    EXPECT_EQ(zyl::RoundToInt(-1.5), -2);
    EXPECT_EQ(zyl::RoundToInt(0.0), 0);
    EXPECT_EQ(zyl::RoundToInt(std::nan("")), 0);
    EXPECT_EQ(zyl::RoundToInt(1e12), 2147483647);
    EXPECT_EQ(zyl::RoundToInt(-1e12), -2147483647 - 1);
    EXPECT_TRUE(zyl::EqualWithTolerance(1.0, 1.0000001, 1e-6));
    EXPECT_FALSE(zyl::EqualWithTolerance(1e-9, 0, 1e-6));
    EXPECT_TRUE(zyl::EqualWithTolerance(0, 0, 1e-6));
}

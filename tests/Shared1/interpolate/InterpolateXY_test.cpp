#include "Shared1/interpolate/InterpolateXY.h"

#include <gtest/gtest.h>

using zyl::SharedInterpolateXY::EXYInterpolate;

TEST(InterpolateXY, StraightLinesWithEndsHeldOrExtended) {
    std::vector<double> values;
    for (int i = 0; i <= 10; ++i)
        values.push_back(i);
    const EXYInterpolate curve(values, values);
    struct Case {
        double x;
        bool extrapolate;
        double y;
    } cases[] = {{-1, true, -1.0},  {-1, false, 0.0}, {0, true, 0.0},   {3.5, true, 3.5},
                 {4, true, 4.0},    {9, true, 9.0},   {10, true, 10.0}, {11, true, 11.0},
                 {11, false, 10.0}, {3.5, false, 3.5}};
    for (const Case &c : cases) {
        double y = -99;
        EXPECT_TRUE(curve.Interpolate(c.x, y, c.extrapolate)) << c.x;
        EXPECT_EQ(y, c.y) << c.x << (c.extrapolate ? " extrapolated" : " held");
    }
}

TEST(InterpolateXY, UnevenSlopesAndRepeatedX) {
    const EXYInterpolate curve({0, 1, 3, 3, 4}, {0, 10, 30, 50, 40});
    double y = 0;
    EXPECT_TRUE(curve.Interpolate(2, y, false));
    EXPECT_EQ(y, 20.0);
    EXPECT_TRUE(curve.Interpolate(3, y, false)); // the segment ending at the first x of 3
    EXPECT_EQ(y, 30.0);
    EXPECT_TRUE(curve.Interpolate(3.5, y, false));
    EXPECT_EQ(y, 45.0);
    EXPECT_TRUE(curve.Interpolate(-1, y, true));
    EXPECT_EQ(y, -10.0);
    EXPECT_TRUE(curve.Interpolate(5, y, true));
    EXPECT_EQ(y, 30.0);
}

TEST(InterpolateXY, RefusedListsAndOnePoint) {
    const EXYInterpolate empty({}, {});
    const EXYInterpolate uneven({1, 2, 3}, {1, 2});
    for (const EXYInterpolate *curve : {&empty, &uneven})
        for (bool extrapolate : {false, true}) {
            double y = -99;
            EXPECT_FALSE(curve->Interpolate(1.5, y, extrapolate));
            EXPECT_EQ(y, 0.0);
        }
    const EXYInterpolate single({5}, {7});
    for (double x : {-100.0, 5.0, 100.0})
        for (bool extrapolate : {false, true}) {
            double y = -99;
            EXPECT_TRUE(single.Interpolate(x, y, extrapolate));
            EXPECT_EQ(y, 7.0);
        }
}

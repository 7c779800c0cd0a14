#include "Shared1/geometry/geoms.h"

#include "support/KernelLogLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zyl;

TEST(SharedGeoms, BoxesOfAPointList) {
    const std::vector<Pt3d> points = {{0, 0, 0}, {-1, -1, -1}, {1, 0, 0}};
    Pt2d min2, max2;
    gmExtents2D(points, min2, max2);
    EXPECT_EQ(min2, Pt2d(-1, -1));
    EXPECT_EQ(max2, Pt2d(1, 0));
    Pt3d min3, max3;
    gmExtents3D(points, min3, max3);
    EXPECT_EQ(min3, Pt3d(-1, -1, -1));
    EXPECT_EQ(max3, Pt3d(1, 0, 0));

    // z plays no part in 2-D, and the first point is not taken as (0, 0).
    gmExtents2D({{5, 6, -100}, {7, 8, 100}}, min2, max2);
    EXPECT_EQ(min2, Pt2d(5, 6));
    EXPECT_EQ(max2, Pt2d(7, 8));
}

TEST(SharedGeoms, BoxesOfAnEmptyListLogAndLeaveTheOutputs) {
    const yvd_test::KernelLogLines mark;
    Pt2d min2(3, 4), max2(5, 6);
    gmExtents2D({}, min2, max2);
    Pt3d min3(1, 2, 3), max3(4, 5, 6);
    gmExtents3D({}, min3, max3);
    EXPECT_EQ(min2, Pt2d(3, 4));
    EXPECT_EQ(max2, Pt2d(5, 6));
    EXPECT_EQ(min3, Pt3d(1, 2, 3));
    EXPECT_EQ(max3, Pt3d(4, 5, 6));
    const std::vector<std::string> expected(2, "ZY_ENSURE_TRUE_VOID(!a_points.empty()) failed");
    EXPECT_EQ(mark.Messages(), expected);
}

TEST(SharedGeoms, PointsToColumnsDropsOldElements) {
    std::vector<double> x(5, 9.0), y, z(1, 9.0);
    gmPointsToXYZ({{1, 2, 3}, {4, 5, 6}}, x, y, z);
    EXPECT_EQ(x, (std::vector<double>{1, 4}));
    EXPECT_EQ(y, (std::vector<double>{2, 5}));
    EXPECT_EQ(z, (std::vector<double>{3, 6}));
    gmPointsToXYZ({}, x, y, z);
    EXPECT_TRUE(x.empty() && y.empty() && z.empty());
}

TEST(SharedGeoms, AngleFromXToNorthAndBack) {
    const std::pair<double, double> table[] = {{0, 90},    {90, 0},    {180, 270},  {270, 180},
                                               {360, 90},  {450, 0},   {-90, 180},  {-180, 270},
                                               {-270, 0},  {-360, 90}, {-450, 180}, {45, 45},
                                               {135, 315}, {720, 90},  {-720, 90},  {1e6, 170}};
    for (const auto &[angle, expected] : table)
        EXPECT_NEAR(gmConvertAngleBetweenXAndNorth(angle), expected, 0.01) << angle;
    for (double angle = 0.0; angle < 360.0; angle += 7.5)
        EXPECT_NEAR(gmConvertAngleBetweenXAndNorth(gmConvertAngleBetweenXAndNorth(angle)), angle,
                    1e-9)
            << angle;
    // Angles no loop could bring into range give an answer, not a hang.
    const double huge = gmConvertAngleBetweenXAndNorth(3.6e300);
    EXPECT_TRUE(huge >= 0.0 && huge < 360.0) << huge;
    EXPECT_TRUE(
        std::isnan(gmConvertAngleBetweenXAndNorth(-std::numeric_limits<double>::infinity())));
}

TEST(SharedGeoms, QuadOrientation) {
    const Pt3d p0(0, 0), p1(10, 0), p2(10, 10), p3(0, 10);
    EXPECT_TRUE(gmCounterClockwiseQuad(p0, p1, p2, p3));
    EXPECT_FALSE(gmCounterClockwiseQuad(p0, p3, p2, p1));
    EXPECT_FALSE(gmCounterClockwiseQuad(p0, p1, p1, p0)) << "no area";
    EXPECT_TRUE(gmCounterClockwiseQuad(Pt2i(0, 0), Pt2i(2, 0), Pt2i(2, 1), Pt2i(0, 1)));
}

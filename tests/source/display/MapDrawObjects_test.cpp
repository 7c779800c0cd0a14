#include "source/display/MapDrawObjects.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MapDrawObjectGeometry, ArrowHeadsTakeTheirSizeFromTheSegmentWhenNotGiven) {
    std::array<Pt3d, 3> corners;
    // A 100-pixel segment ending at (100, 0): a 10-pixel head of half-width 3.
    ASSERT_TRUE(mwArrowHeadCorners(Pt3d(100, 0, 0), Pt3d(0, 0, 0), 0, 0, corners));
    EXPECT_DOUBLE_EQ(corners[0].x, 100);
    EXPECT_DOUBLE_EQ(corners[1].x, 90);
    EXPECT_DOUBLE_EQ(corners[2].x, 90);
    EXPECT_DOUBLE_EQ(std::fabs(corners[1].y - corners[2].y), 6);
    // Given sizes stand.
    ASSERT_TRUE(mwArrowHeadCorners(Pt3d(0, 0, 0), Pt3d(0, 100, 0), 25, 5, corners));
    EXPECT_DOUBLE_EQ(corners[1].y, 25);
    EXPECT_DOUBLE_EQ(std::fabs(corners[1].x - corners[2].x), 10);
    // No head on a segment not longer than the head or than 3 pixels.
    EXPECT_FALSE(mwArrowHeadCorners(Pt3d(3, 0, 0), Pt3d(0, 0, 0), 0, 0, corners));
    EXPECT_FALSE(mwArrowHeadCorners(Pt3d(20, 0, 0), Pt3d(0, 0, 0), 25, 5, corners));
}

TEST(MapDrawObjectGeometry, AnEllipseRingClosesAndANegativeRadiusGivesTheSameRing) {
    const std::vector<Pt3d> ring = mwEllipseRing(10, 4, 20, 2, 7);
    ASSERT_EQ(ring.size(), 73u);
    EXPECT_EQ(ring.front().x, ring.back().x);
    EXPECT_EQ(ring.front().y, ring.back().y);
    EXPECT_DOUBLE_EQ(ring[0].x, 14);
    EXPECT_NEAR(ring[18].y, 22, 1e-12);
    EXPECT_EQ(ring[18].z, 7);
    // Dragged upward: the same points, run the other way round.
    const std::vector<Pt3d> flipped = mwEllipseRing(10, 4, 20, -2, 7);
    EXPECT_NEAR(flipped[54].y, 22, 1e-12);
    EXPECT_NEAR(flipped[54].x, ring[18].x, 1e-12);
}

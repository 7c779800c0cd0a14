#include "source/terrain/grid2d/drawpolyrecord.h"

#include <gtest/gtest.h>

namespace {

// A triangle whose value is its x, with upward normals.
drawpolyrecord ValueTriangle(const Pt3d &a, const Pt3d &b, const Pt3d &c) {
    drawpolyrecord polygon;
    for (const Pt3d &p : {a, b, c})
        dpAddPolyVertex(polygon, p, Pt3d(0, 0, 1), p.x);
    return polygon;
}

std::vector<double> Values(const drawpolyrecord &polygon) { return polygon.values; }

TEST(drawpolyrecord, OneVertexAboveSplitsIntoATriangleAndAQuadrilateral) {
    drawpolyrecord polygon = ValueTriangle(Pt3d(0, 0, 1), Pt3d(4, 0, 9), Pt3d(0, 4, 1));
    auto above = dpSplitPolyAbove(polygon, 2.0);
    ASSERT_TRUE(above);
    ASSERT_EQ(above->points.size(), 3u);
    ASSERT_EQ(polygon.points.size(), 4u);
    // The crossings lie at x = 2, with the level as z and value, shared.
    EXPECT_EQ(Values(*above), (std::vector<double>{2, 4, 2}));
    EXPECT_EQ(Values(polygon), (std::vector<double>{0, 2, 2, 0}));
    EXPECT_EQ(above->points[0], (std::array<double, 4>{2, 0, 2, 2}));
    EXPECT_EQ(above->points[2], (std::array<double, 4>{2, 2, 2, 2}));
    EXPECT_EQ(above->points[0], polygon.points[1]);
    EXPECT_EQ(above->points[2], polygon.points[2]);
    EXPECT_DOUBLE_EQ(polygon.maxValue, 2);
    EXPECT_DOUBLE_EQ(above->minValue, 2);
    // The crossing normals stay unit vectors.
    EXPECT_DOUBLE_EQ(above->normals[1].z, 1);
}

TEST(drawpolyrecord, BelowMirrorsAboveAndWholePolygonsMove) {
    drawpolyrecord polygon = ValueTriangle(Pt3d(0, 0), Pt3d(4, 0), Pt3d(0, 4));
    auto below = dpSplitPolyBelow(polygon, 1.0);
    ASSERT_TRUE(below);
    EXPECT_EQ(Values(*below), (std::vector<double>{0, 1, 1, 0}));
    EXPECT_EQ(Values(polygon), (std::vector<double>{1, 4, 1}));

    drawpolyrecord whole = ValueTriangle(Pt3d(5, 0), Pt3d(6, 0), Pt3d(5, 1));
    EXPECT_FALSE(dpSplitPolyBelow(whole, 5.0));
    auto moved = dpSplitPolyAbove(whole, 5.0);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->points.size(), 3u);
    EXPECT_TRUE(whole.points.empty());
    EXPECT_EQ(whole.maxValue, -FLT_MAX);
    EXPECT_EQ(whole.minValue, FLT_MAX);
    // An emptied polygon, or one of two vertices, is never split.
    EXPECT_FALSE(dpSplitPolyAbove(whole, 0.0));
}

TEST(drawpolyrecord, AValueWithinTheToleranceOfTheLevelMakesNoCrossing) {
    // The second vertex lies 5e-7 above the level: on it.
    drawpolyrecord flat = ValueTriangle(Pt3d(5, 0), Pt3d(5 + 5e-7, 1), Pt3d(3, 0));
    EXPECT_FALSE(dpSplitPolyAbove(flat, 5.0));
    drawpolyrecord polygon = ValueTriangle(Pt3d(7, 0), Pt3d(5 + 5e-7, 2), Pt3d(3, 0));
    auto above = dpSplitPolyAbove(polygon, 5.0);
    ASSERT_TRUE(above);
    // One crossing only, on the edge from 3 to 7; the vertex on the level
    // bounds both parts.
    EXPECT_EQ(above->points.size(), 3u);
    EXPECT_EQ(polygon.points.size(), 3u);
    EXPECT_DOUBLE_EQ(above->points[0][0], 7);
    EXPECT_DOUBLE_EQ(above->points[1][0], 5 + 5e-7);
    EXPECT_DOUBLE_EQ(above->points[2][0], 5);
    // The value range moves only by more than the tolerance.
    drawpolyrecord ranged;
    dpAddPolyVertex(ranged, Pt3d(), Pt3d(), 1.0);
    dpAddPolyVertex(ranged, Pt3d(), Pt3d(), 1.0 + 5e-7);
    EXPECT_EQ(ranged.maxValue, 1.0);
}

} // namespace

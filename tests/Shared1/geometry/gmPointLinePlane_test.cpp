#include "Shared1/geometry/gmPointLinePlane.h"

#include <gtest/gtest.h>

TEST(gmPointLinePlane, PointInAVerticalPolygon) {
    const Pt3d verts[3] = {{5, 5, 0}, {5, 5, 5}, {5, 15, 5}};
    const int ids[3] = {0, 1, 2};
    double a, b, c, d;
    gmUnitPlaneFromPoints(verts[0], verts[1], verts[2], a, b, c, d);
    EXPECT_NEAR(-1.0, a, 1e-15);
    EXPECT_EQ(0.0, b);
    EXPECT_EQ(0.0, c);
    const Pt3d normal(a, b, c);
    const std::vector<std::pair<Pt3d, int>> cases = {
        {{10, 10, 5}, 0}, {{5, 10, 5}, 0}, {{5, 10, 4}, 1}, {{5, 20, 4}, -1}};
    for (const auto &[pt, expected] : cases)
        EXPECT_EQ(expected, gmPointInPolygon3DWithTol(pt, 3, verts, ids, normal, 0.000001)) << pt;
}

TEST(gmPointLinePlane, OrderClockwiseAndBoxes) {
    Pt2i square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(100.0, gmOrderClockwise(square, 4));
    EXPECT_EQ(Pt2i(0, 10), square[0]);
    EXPECT_EQ(Pt2i(0, 0), square[3]);
    EXPECT_EQ(-100.0, gmOrderClockwise(square, 4));
    EXPECT_EQ(Pt2i(0, 10), square[0]) << "already clockwise";
    Pt3d square3[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    gmOrderClockwise(square3, 4);
    EXPECT_EQ(10.0, square3[0].y);
    EXPECT_EQ(0.0, square3[3].y);
    // Large screen coordinates do not overflow.
    const Pt2i big[4] = {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}};
    EXPECT_EQ(1e10, gmPolygonAreaPt2i(big, 4));

    const int box[4] = {0, 0, 10, 5};
    for (const Pt2i &pt : {Pt2i(0, 2), Pt2i(10, 2), Pt2i(4, 0), Pt2i(4, 5)}) {
        EXPECT_TRUE(gmPointInBoxPt2i(pt, box));
        EXPECT_TRUE(gmPointInBoxPt2i(pt, Pt2i(0, 0), Pt2i(10, 5)));
    }
    EXPECT_FALSE(gmPointInBoxPt2i(Pt2i(11, 2), box));
    EXPECT_TRUE(gmPointInRange2D({3, 4, 0}, 5, 4, 3, 0));
    EXPECT_FALSE(gmPointInRange2D({3, 4, 0}, 3, 0, 5, 4)) << "y bounds first";
}

TEST(gmPointLinePlane, VectorsAndPlanes) {
    Pt3d out;
    EXPECT_EQ(-1.0, gmNormalize3D({0, 0, 1e-10}, out));
    EXPECT_EQ(0.0, out.z);
    EXPECT_EQ(5.0, gmNormalize3D({3, 0, 4}, out));
    EXPECT_DOUBLE_EQ(0.6, out.x);
    EXPECT_DOUBLE_EQ(0.8, out.z);

    double a, b, c, d;
    gmPlaneFromPoints({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, a, b, c, d);
    for (double x : {-3.0, 0.5, 7.0})
        for (double y : {-2.0, 4.0})
            EXPECT_DOUBLE_EQ(y, gmPlaneZAtXY(x, y, a, b, c, d));
    gmPlaneFromPoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, a, b, c, d);
    EXPECT_EQ(0.0, a + b + c + d) << "collinear: the zero plane";

    // The plane z = 1.
    EXPECT_EQ(0, gmIntersectSegmentWithPlane({0, 0, 2}, {1, 0, 2}, 0, 0, 1, -1, out));
    EXPECT_EQ(1, gmIntersectSegmentWithPlane({0, 0, 0}, {2, 0, 1}, 0, 0, 1, -1, out));
    EXPECT_EQ(2.0, out.x);
    EXPECT_EQ(1, gmIntersectSegmentWithPlane({0, 0, 0}, {0, 0, 4}, 0, 0, 1, -1, out));
    EXPECT_EQ(1.0, out.z);
    EXPECT_EQ(0, gmIntersectSegmentWithPlane({0, 0, 2}, {0, 0, 4}, 0, 0, 1, -1, out));
}

TEST(gmPointLinePlane, ClosestPointsAndDistances) {
    Pt3d pa, pb;
    double s = 9, t = 9;
    EXPECT_DOUBLE_EQ(1.0, gmClosestPointsOnLines3D({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}, pa,
                                                   pb, s, t, 1e-6));
    EXPECT_EQ(0.0, s);
    EXPECT_EQ(0.0, t);
    EXPECT_EQ(0.0, pa.z);
    EXPECT_EQ(1.0, pb.z);
    EXPECT_EQ(-1.0, gmClosestPointsOnLines3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, pa, pb, s,
                                             t, 1e-6));
    const double d2 = gmClosestPointsOnLines3D(
        {206257.24738645, 4769600.0000167, 10}, {216317.41982991, 4769600.000011, -10},
        {200000, 4769600.000021, 50}, {207182.99426299, 4769600.000021, 100}, pa, pb, s, t,
        4.79e-6);
    EXPECT_GE(d2, 0.0);
    EXPECT_LT(d2, 4.79e-6);

    Pt3d closest;
    EXPECT_DOUBLE_EQ(5.0, gmDistanceToSegment3D({0, 0, 0}, {10, 0, 0}, {13, 4, 0}, closest));
    EXPECT_EQ(10.0, closest.x);
    EXPECT_DOUBLE_EQ(2.0, gmDistanceToSegment3D({1, 1, 1}, {1, 1, 1}, {1, 1, 3}, closest));
    EXPECT_DOUBLE_EQ(3.0, gmDistanceToSegment2D({0, 0}, {10, 0}, 4, 3));
    EXPECT_DOUBLE_EQ(5.0, gmDistanceToSegment2D({0, 0}, {10, 0}, Pt3d(-3, 4)));
    EXPECT_DOUBLE_EQ(2.0, gmSignedDistanceToLine2DWithTol({0, 0}, {10, 0}, 4, 2, 1e-9));
    EXPECT_DOUBLE_EQ(-2.0, gmSignedDistanceToLine2DWithTol({0, 0}, {10, 0}, Pt3d(4, -2), 1e-9));
    const Pt3d along = gmPointAlongSegment2D({1, 1}, {4, 5}, 2.5);
    EXPECT_DOUBLE_EQ(2.5, along.x);
    EXPECT_DOUBLE_EQ(3.0, along.y);
    EXPECT_TRUE(gmOnSegment2D({0, 0}, {2, 2}, 1, 1));
    EXPECT_FALSE(gmOnSegment2D({0, 0}, {2, 2}, 3, 3));
    EXPECT_TRUE(gmOnLine2D({0, 0}, {2, 2}, 3, 3));
    EXPECT_TRUE(gmInsideOfLine2D({0, 0}, {1, 0}, {0, 1}, 5, 0.5));
    EXPECT_FALSE(gmInsideOfLine2D({0, 0}, {1, 0}, {0, 1}, 5, -0.5));
    EXPECT_TRUE(gmPointInTriangle2D({0, 0}, {1, 0}, {0, 1}, 0.5, 0.5));
    EXPECT_FALSE(gmPointInTriangle2D({0, 0}, {1, 0}, {0, 1}, 0.6, 0.6));
    EXPECT_TRUE(gmCollinear2D({0, 0}, {1, 1}, {5, 5}));
    double xc, yc, r2;
    EXPECT_TRUE(gmCircumcircle2D({0, 0}, {2, 0}, {0, 2}, xc, yc, r2));
    EXPECT_DOUBLE_EQ(1.0, xc);
    EXPECT_DOUBLE_EQ(2.0, r2);
}

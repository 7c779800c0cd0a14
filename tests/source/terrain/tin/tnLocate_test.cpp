#include "source/terrain/tin/tnLocate.h"

#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/trCursor.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

namespace {

// A square (0, 0)-(2, 2) fanned about its centre e, without the bottom-right
// triangle (d, a, e): a notch that makes the boundary concave at e.
class NotchedTin : public ::testing::Test {
  protected:
    void SetUp() override {
        v = yvd_test::AddTinVertices(tin, {{0, 0, 0}, {0, 2, 1}, {2, 2, 2}, {2, 0, 3}, {1, 1, 4}});
        t = yvd_test::AddTinTriangles(tin, v, {{a, b, e}, {b, c, e}, {c, d, e}});
    }
    void TearDown() override {
        yvd_test::ExpectTinInvariants(tin);
        yvd_test::ClearTin(tin);
    }

    static constexpr int a = 0, b = 1, c = 2, d = 3, e = 4;
    tinrecord tin;
    std::vector<vertexrec *> v;
    std::vector<trianglerec *> t;
};

} // namespace

TEST_F(NotchedTin, WalksAndScansFindTheContainingTriangle) {
    struct Case {
        double x, y;
        int start;    // index into t, -1 for the head
        int expected; // -1 none
        bool walkReaches;
    };
    const Case cases[] = {
        {1.8, 0.5, 0, 2, true},  // across two edges
        {0.3, 0.6, 2, 0, false}, // beyond the notch: only the scan finds it
        {3, 1, -1, -1, false},   // outside
        {0.5, 1.5, 0, 0, true},  // on the shared edge b-e: the walk's triangle
        {-1, -1, 1, -1, false},  // outside past a corner
    };
    for (const Case &k : cases) {
        trianglerec *walked = k.start < 0 ? nullptr : t[k.start];
        bool notFound = false;
        EXPECT_TRUE(tnWalkToTriangle(tin.triangles, walked, k.x, k.y, notFound));
        EXPECT_EQ(!notFound, k.walkReaches) << k.x << "," << k.y;
        trianglerec *found = k.start < 0 ? nullptr : t[k.start];
        tnFindTriangle(tin.triangles, found, k.x, k.y, notFound);
        EXPECT_EQ(notFound, k.expected < 0) << k.x << "," << k.y;
        if (k.expected >= 0) {
            EXPECT_EQ(found, t[k.expected]) << k.x << "," << k.y;
        }
    }
    // The scan alone takes the first in list order (the newest first).
    bool notFound = true;
    EXPECT_EQ(tnFindTriangleLinear(tin.triangles, 0.5, 1.5, notFound), t[1]);
    EXPECT_FALSE(notFound);
}

TEST_F(NotchedTin, TheNearestFacingBoundaryEdgeOfAnOutsidePoint) {
    trianglerec *triangle = nullptr;
    int edge = -1;
    tnFindNearestBoundaryEdge(tin.triangles, 3, 1, triangle, edge);
    EXPECT_EQ(triangle, t[2]);
    EXPECT_EQ(edge, 0);
    tnFindNearestBoundaryEdge(tin.triangles, 1.2, 0.3, triangle, edge);
    EXPECT_EQ(triangle, t[2]);
    EXPECT_EQ(edge, 1);
    triangle = nullptr;
    tnFindNearestBoundaryEdge(tin.triangles, 1, 1.5, triangle, edge);
    EXPECT_EQ(triangle, nullptr);
}

TEST_F(NotchedTin, NearestVertexTakesTheLowerCornerOnTiesAndScansWhenTheWalkFails) {
    vertexrec *nearest = nullptr;
    tnFindNearestVertex(tin.vertices, tin.triangles, 0.5, 1.5, nearest);
    EXPECT_EQ(nearest, v[b]);
    EXPECT_EQ(tnGetLastFoundTriangle(tin.triangles), t[1]);
    tnFindNearestVertex(tin.vertices, tin.triangles, 3.1, 0.2, nearest);
    EXPECT_EQ(nearest, v[d]);
    EXPECT_EQ(trNearestCorner(nullptr, 0, 0), nullptr);

    tinrecord empty;
    vertexrec *untouched = v[a];
    tnFindNearestVertex(empty.vertices, empty.triangles, 0, 0, untouched);
    EXPECT_EQ(untouched, v[a]);
    bool notFound = false;
    trianglerec *none = nullptr;
    tnFindTriangle(empty.triangles, none, 0, 0, notFound);
    EXPECT_TRUE(notFound);
}

TEST_F(NotchedTin, TurningAboutABoundaryVertexStopsAtItsBoundaryEdges) {
    trianglerec *triangle = t[1];
    int corner = 2;
    tnTurnToBoundaryEdgeIn(triangle, corner);
    EXPECT_EQ(triangle, t[2]);
    EXPECT_EQ(trCorner(triangle, corner), v[d]);
    triangle = t[1];
    corner = 2;
    tnTurnToBoundaryEdgeOut(triangle, corner);
    EXPECT_EQ(triangle, t[0]);
    EXPECT_EQ(trCorner(triangle, corner), v[a]);
}

TEST_F(NotchedTin, PlanesInterpolateZAndActiveValues) {
    double pa, pb, pc, pd;
    tnComputeTriangleWeights(t[2], pa, pb, pc, pd);
    // Corners c (2, 2, 2), d (2, 0, 3), e (1, 1, 4); at the centroid z is 3.
    EXPECT_NEAR(-(pa * 5 / 3 + pb * 1 + pd) / pc, 3, 1e-12);
    v[c]->activeValue = 6;
    tnComputeTriangleScalarPlane(t[2], pa, pb, pc, pd);
    EXPECT_NEAR(-(pa * 2 + pb * 2 + pd) / pc, 6, 1e-12);
}

TEST_F(NotchedTin, CursorsStepAcrossInteriorEdgesAndStopAtTheBoundary) {
    trCursor cursor;
    trSetCursor(cursor, t[0], 0);
    trCursor next;
    // Edge 1 of (a, b, e) runs b -> e; in (b, c, e) e is corner 2.
    ASSERT_EQ(trStepCursorAcrossEdge(&cursor, 1, &next), 2);
    EXPECT_EQ(next.triangle, t[1]);
    EXPECT_EQ(next.corners[0], Pt3d(0, 2, 1));
    EXPECT_EQ(trStepCursorAcrossEdge(&next, 2, &next), 1);
    EXPECT_EQ(next.triangle, t[0]);
    EXPECT_EQ(trStepCursorAcrossEdge(&cursor, 0, &next), -1);
    EXPECT_EQ(next.triangle, nullptr);
    EXPECT_EQ(trStepCursorAcrossEdge(&next, 0, &cursor), -1);
    EXPECT_EQ(trStepCursorAcrossEdge(nullptr, 0, &cursor), -1);
}

TEST(EdgeSwap, ConvexQuadrilateralsSwapAndDartsDoNot) {
    tinrecord tin;
    auto v = yvd_test::AddTinVertices(
        tin, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {5, 0}, {6, 3}, {7, 0}, {6, 1}});
    auto t = yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}, {0, 2, 3}, {4, 5, 7}, {5, 6, 7}});
    EXPECT_EQ(tnSwapDiagonalIfConvex(t[0], t[1]), 0);
    EXPECT_TRUE(vrAreNeighbours(v[1], v[3]));
    EXPECT_FALSE(vrAreNeighbours(v[0], v[2]));
    EXPECT_EQ(tnSwapDiagonalIfConvex(t[2], t[3]), 1);
    EXPECT_TRUE(vrAreNeighbours(v[5], v[7]));
    yvd_test::ExpectTinInvariants(tin);
    yvd_test::ClearTin(tin);
}

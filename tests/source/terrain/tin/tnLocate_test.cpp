#include "source/terrain/tin/tnLocate.h"

#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/trCursor.h"
#include "support/TinFixtures.h"

#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST_F(NotchedTin, TheTriangleAtTheCursorIsOneOfTheNearestVertexsTriangles) {
    vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
        world = Pt3d(window.x / 10.0, window.y / 10.0, 0);
        return true;
    });
    trianglerec *picked = nullptr;
    double x = 0, y = 0;
    bool notFound = true;
    vwCurrentView().cursor = Pt2i(3, 18);
    tnPickTriangleAtCursor(tin.vertices, tin.triangles, picked, x, y, notFound);
    EXPECT_FALSE(notFound);
    EXPECT_EQ(picked, t[1]);
    EXPECT_EQ(x, 0.3);
    EXPECT_EQ(y, 1.8);
    vwCurrentView().cursor = Pt2i(30, 30);
    tnPickTriangleAtCursor(tin.vertices, tin.triangles, picked, x, y, notFound);
    EXPECT_TRUE(notFound) << "outside the TIN";
    trianglelist none;
    notFound = false;
    tnPickTriangleAtCursor(tin.vertices, none, picked, x, y, notFound);
    EXPECT_TRUE(notFound);
    vwSetWindowToWorldConverter(nullptr);
    vwCurrentView() = {};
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

namespace {

// A view of 4 pixels per unit; with `side`, a side view whose view-plane y
// is the world z, magnified twice.
class ViewedTin : public ::testing::Test {
  protected:
    void TearDown() override {
        vwCurrentView() = {};
        vwSetProjectionKindProvider(nullptr);
        yvd_test::ExpectTinInvariants(tin);
        yvd_test::ClearTin(tin);
    }
    void Look(bool side) {
        vwCurrentView() = {};
        vwCurrentView().scaleX = 4;
        vwCurrentView().scaleY = -4;
        vwCurrentView().offsetY = 40;
        if (!side)
            return;
        vwCurrentView().zMagnification = 2;
        const double toSide[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
        std::copy(&toSide[0][0], &toSide[0][0] + 9, &vwCurrentView().rotation[0][0]);
        vwSetProjectionKindProvider([] { return 1; });
    }
    // The window pixel of view-plane (x, y).
    static Pt2i Pixel(double x, double y) {
        return Pt2i(static_cast<int>(x * 4), static_cast<int>(40 - y * 4));
    }
    tinrecord tin;
};

} // namespace

TEST_F(ViewedTin, PickingTakesTheNearestVertexWithinEightPixels) {
    auto v = yvd_test::AddTinVertices(tin, {{1, 1, 0}, {1.5, 1, 0}, {1, 5, 0.5}, {9, 9, 0}});
    Look(false);
    struct Case {
        Pt2i pixel;
        int expected; // -1 none
    };
    const Case cases[] = {
        {Pixel(1.25, 1), 1},   // equally near: the earlier in list order (added later)
        {Pixel(1, 1), 0},      // exactly on a vertex
        {Pixel(1.5, 1.25), 1}, // the nearer of two in the box
        {Pixel(1, 3.25), 2},   // 8 pixels are 2 units: only (1, 5) is that near in y
        {Pixel(3.5, 1), 1},    // exactly 8 pixels from (1.5, 1) still counts
        {Pixel(5, 5), -1},     // nothing near
    };
    for (const Case &k : cases) {
        vertexrec *picked = v[3];
        const bool found = tnPickVertex(tin.vertices, k.pixel, picked);
        EXPECT_EQ(found, k.expected >= 0) << k.pixel.x << "," << k.pixel.y;
        EXPECT_EQ(picked, k.expected < 0 ? nullptr : v[k.expected])
            << k.pixel.x << "," << k.pixel.y;
    }
    // Seen from the side, (1, 5) at z 0.5 shows at view height 1 beside (1, 1).
    Look(true);
    vertexrec *picked = nullptr;
    ASSERT_TRUE(tnPickVertex(tin.vertices, Pixel(1, 1), picked));
    EXPECT_EQ(picked, v[2]);
}

TEST_F(ViewedTin, ProjectedSearchesPlaceTheCornersByTheView) {
    auto v = yvd_test::AddTinVertices(tin, {{0, 0, 0}, {0, 1, 1}, {2, 0, 0}});
    auto t = yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
    // In plan (0.5, 1.4) lies beyond the edge from (0, 1) to (2, 0); seen
    // from the side the triangle reaches up to view height 2.
    bool notFound = false;
    Look(false);
    EXPECT_EQ(tnFindTriangleProjected(tin.triangles, 0.5, 1.4, notFound), nullptr);
    EXPECT_TRUE(notFound);
    Look(true);
    EXPECT_EQ(tnFindTriangleProjected(tin.triangles, 0.5, 1.4, notFound), t[0]);
    EXPECT_FALSE(notFound);
    trianglerec *walked = nullptr;
    EXPECT_TRUE(tnWalkToTriangleProjected(tin.triangles, walked, 0.5, 1.4, notFound));
    EXPECT_FALSE(notFound);
    EXPECT_EQ(walked, t[0]);
    EXPECT_TRUE(tnWalkToTriangleProjected(tin.triangles, walked, 3, 3, notFound));
    EXPECT_TRUE(notFound);
}

TEST(FlatTriangles, FlatMeansACornerRangeBelowTheZTolerance) {
    const double saved = gmZTol();
    gmZTol(true, 1e-6);
    struct Case {
        double z0, z1, z2;
        bool flat;
    };
    const Case cases[] = {
        {5, 5, 5, true}, {5, 5 + 5e-7, 5, true}, {5, 5, 5 + 2e-6, false}, {-1, 0, 1, false}};
    for (const Case &k : cases) {
        tinrecord tin;
        auto v = yvd_test::AddTinVertices(tin, {{0, 0, k.z0}, {0, 1, k.z1}, {1, 0, k.z2}});
        auto t = yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
        EXPECT_EQ(trIsFlat(t[0]), k.flat) << k.z0 << " " << k.z1 << " " << k.z2;
        yvd_test::ClearTin(tin);
    }
    EXPECT_TRUE(trIsFlat(nullptr));
    gmZTol(true, saved);
}

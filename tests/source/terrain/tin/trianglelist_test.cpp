#include "source/terrain/tin/trianglelist.h"

#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnComputeNormals.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

namespace {

// Four vertices of a unit square split along the diagonal 0-2 into two
// clockwise triangles.
class Square : public ::testing::Test {
  protected:
    void SetUp() override {
        v = yvd_test::AddTinVertices(tin, {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}});
        t = yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}, {0, 2, 3}});
    }
    void TearDown() override {
        yvd_test::ExpectTinInvariants(tin);
        yvd_test::ClearTin(tin);
    }

    tinrecord tin;
    std::vector<vertexrec *> v;
    std::vector<trianglerec *> t;
};

} // namespace

TEST(TriangleList, TheFirstTriangleTakesIdZeroUntilRenumbered) {
    trianglelist list;
    trianglerec *t = nullptr;
    trNewTriangle(list, t, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, 0);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(t->normalIndex, -1);
    EXPECT_EQ(t->attach1.triangle, t);
    EXPECT_EQ(trAssignUniqueTriangleIds(list), 1);
    EXPECT_EQ(t->id, 1);
    trDeleteAllTriangles(list);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.count, 0);
}

TEST_F(Square, NeighboursRunTheSharedEdgeTheOtherWayAndBoundaryEdgesHaveNone) {
    // Triangle 0 is (0, 1, 2): its edge 2 runs 2 -> 0, the diagonal.
    EXPECT_EQ(trGetNeighbour(t[0], 2), t[1]);
    EXPECT_EQ(trGetNeighbour(t[0], 0), nullptr);
    EXPECT_EQ(trGetNeighbour(t[0], 1), nullptr);
    EXPECT_EQ(trGetNeighbour(t[1], 0), t[0]);
    EXPECT_EQ(trEdgeIndexOfNeighbour(t[1], t[0]), 0);
    vertexrec *first = nullptr, *second = nullptr;
    trSharedEdgeCorners(t[1], t[0], first, second);
    EXPECT_EQ(first, v[0]);
    EXPECT_EQ(second, v[2]);
    EXPECT_EQ(trNeighbourAfterVertex(t[1], v[0]), t[0]);
    EXPECT_EQ(trNeighbourBeforeVertex(t[1], v[2]), t[0]);
    EXPECT_EQ(trNeighbourBeforeVertex(t[1], v[0]), nullptr);
    EXPECT_FALSE(vrShareTriangle(v[1], v[3]));
    EXPECT_TRUE(vrShareTriangle(v[1], v[0]));
    EXPECT_TRUE(vrAreNeighbours(v[0], v[2]));
    EXPECT_FALSE(vrAreNeighbours(v[1], v[3]));
    EXPECT_EQ(vrFindTriangleWithEdge(v[0], v[2]), t[1]);
    EXPECT_EQ(vrFindTriangleWithEdge(v[2], v[0]), t[0]);
}

TEST_F(Square, OrientingByTheHeadFlipsEveryTriangle) {
    // Make the head (the newest, t[1]) counter-clockwise only.
    std::swap(t[1]->corner1, t[1]->corner2);
    trOrientTriangles(tin.triangles, false);
    EXPECT_GT(trSignedArea(t[1]), 0);
    EXPECT_LT(trSignedArea(t[0]), 0);
    trOrientTriangles(tin.triangles, true);
    EXPECT_GT(trSignedArea(t[0]), 0);
    EXPECT_GT(trSignedArea(t[1]), 0);
    EXPECT_DOUBLE_EQ(trSignedArea(t[0]), 0.5);
}

TEST_F(Square, DeletingATriangleDropsAStaleSearchHint) {
    tnSetLastFoundTriangle(tin.triangles, t[1]);
    EXPECT_EQ(tnGetLastFoundTriangle(tin.triangles), t[1]);
    tnSetLastFoundTriangle(tin.triangles, t[0]);
    tnRemoveTriangleAdjacency(t[1]);
    trDeleteTriangle(tin.triangles, t[1]);
    EXPECT_EQ(t[1], nullptr);
    EXPECT_EQ(tin.triangles.count, 1);
    // Any deletion outdates the hint, whichever triangle went.
    EXPECT_EQ(tnGetLastFoundTriangle(tin.triangles), nullptr);
    EXPECT_EQ(trGetNeighbour(t[0], 2), nullptr);
}

TEST_F(Square, CopiesMapCornersByIdAndAttachThem) {
    vrAssignUniqueVertexIds(tin.vertices);
    tinrecord copy;
    std::vector<vertexrec *> byId(5, nullptr);
    ASSERT_TRUE(vrCopyVertices(copy.vertices, tin.vertices, &byId));
    ASSERT_TRUE(trCopyTriangles(copy.triangles, tin.triangles, byId));
    EXPECT_EQ(copy.triangles.count, 2);
    yvd_test::ExpectTinInvariants(copy);
    EXPECT_EQ(vrFindTriangleWithEdge(byId[v[0]->id], byId[v[2]->id])->corner2, byId[v[3]->id]);

    byId[v[3]->id] = nullptr;
    tinrecord partial;
    EXPECT_FALSE(trCopyTriangles(partial.triangles, tin.triangles, byId));
    for (tinrecord *made : {&copy, &partial}) {
        for (trianglerec *c = made->triangles.head; c; c = c->next)
            tnRemoveTriangleAdjacency(c);
        trDeleteAllTriangles(made->triangles);
    }
    vrClearVertices(copy.vertices, &copy);
}

TEST_F(Square, CentroidAndNormals) {
    const auto extra = yvd_test::AddTinVertices(tin, {{0, 0, 0}, {3, 0, 0}, {0, 3, 3}, {9, 9, 9}});
    auto tilted = yvd_test::AddTinTriangles(tin, extra, {{0, 2, 1}});
    EXPECT_EQ(trGetCentroid(tilted[0]), Pt3d(1, 1, 1));
    tnComputeNormals(tin);
    // Flat triangles point down whichever way they turn: z angle 180, x and
    // y 90.
    const int down = 90 * 65536 + 90 * 256 + 180;
    EXPECT_EQ(t[0]->normalIndex, down);
    std::swap(t[0]->corner1, t[0]->corner2);
    tnComputeNormals(tin);
    EXPECT_EQ(t[0]->normalIndex, down);
    std::swap(t[0]->corner1, t[0]->corner2);
    // The tilted one: normal (0, 1, -1) / sqrt 2 -> angles 90, 45, 135.
    EXPECT_EQ(tilted[0]->normalIndex, 90 * 65536 + 45 * 256 + 135);
    EXPECT_EQ(extra[3]->normalIndex, 0);
    EXPECT_EQ(v[1]->normalIndex, down);
    for (trianglerec *x : tilted) {
        tnRemoveTriangleAdjacency(x);
        trDeleteTriangle(tin.triangles, x);
    }
}

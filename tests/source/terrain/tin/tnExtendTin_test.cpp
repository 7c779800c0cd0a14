#include "source/terrain/tin/tnExtendTin.h"

#include "source/terrain/tin/tinrecord.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Extension : public ::testing::Test {
  protected:
    void TearDown() override {
        yvd_test::ExpectTinInvariants(tin);
        yvd_test::ClearTin(tin);
    }

    vertexrec *Outside(double x, double y) {
        vertexrec *v = nullptr;
        const Pt3d at(x, y, 0);
        vrNewVertex(tin.vertices, v, &tin, false, &at);
        tnExtendTinToVertex(tin.vertices, tin.triangles, v, false, &tin);
        return v;
    }

    tinrecord tin;
};

} // namespace

TEST_F(Extension, AVertexBeyondOneEdgeAddsOneClockwiseTriangle) {
    auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {0, 1}, {1, 0}});
    yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
    trAssignUniqueTriangleIds(tin.triangles);
    vertexrec *outside = Outside(2, 2);
    ASSERT_EQ(tin.triangles.count, 2);
    trianglerec *added = vrFindTriangleWithEdge(v[2], v[1]);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->id, 1);
    EXPECT_TRUE(vrShareTriangle(outside, v[1]));
}

TEST_F(Extension, AVertexSeeingThreeEdgesAddsThreeTrianglesNumberedOn) {
    // A fan about the top vertex over the convex bottom chain a-b-c-d.
    auto v = yvd_test::AddTinVertices(tin, {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {2, 3}});
    yvd_test::AddTinTriangles(tin, v, {{4, 1, 0}, {4, 2, 1}, {4, 3, 2}});
    trAssignUniqueTriangleIds(tin.triangles);
    vertexrec *outside = Outside(2, -5);
    EXPECT_EQ(tin.triangles.count, 6);
    std::set<int> ids;
    for (const trianglenode *n = outside->triangles; n; n = n->next)
        ids.insert(n->triangle->id);
    EXPECT_EQ(ids, std::set<int>({3, 4, 5}));
}

TEST_F(Extension, ThreeVerticesWithoutTrianglesGetTheFirstUnlessCollinear) {
    auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}});
    Outside(2, 0);
    EXPECT_EQ(tin.triangles.count, 0);
    vrClearVertices(tin.vertices, &tin);
    yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}});
    Outside(0, 1);
    ASSERT_EQ(tin.triangles.count, 1);
    EXPECT_EQ(tin.triangles.head->id, 0);
    EXPECT_GT(trSignedArea(tin.triangles.head), 0);
}

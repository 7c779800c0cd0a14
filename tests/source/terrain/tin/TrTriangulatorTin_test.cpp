#include "source/terrain/tin/TrTriangulatorTin.h"

#include "source/terrain/tin/tinrecord.h"
#include "support/TinFixtures.h"
#include "zylng/triangulate/triangulate.h"

#include <gtest/gtest.h>

TEST(TinTriangulator, NumbersFollowTheListAndTrianglesJoinThoseVertices) {
    tinrecord tin;
    auto v = yvd_test::AddTinVertices(tin, {{0, 0, 5}, {0, 1, 6}, {1, 1, 7}, {1, 0, 8}});
    TrTriangulatorTin adapter(tin.vertices, tin.triangles);
    EXPECT_EQ(adapter.PointCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(adapter.CurrentPointId(), i + 1);
        // The list runs newest first: point 1 is the last vertex added.
        EXPECT_EQ(adapter.CurrentPointLocation().z, 8 - i);
        adapter.AdvancePoint();
    }
    EXPECT_EQ(adapter.CurrentPointLocation(), Pt3d(0, 0, 0));
    adapter.AdvancePoint();
    EXPECT_EQ(adapter.CurrentPointId(), 5);

    adapter.BeginTriangles();
    adapter.AddTriangle(1, 2, 3);
    adapter.EndTriangles();
    ASSERT_EQ(tin.triangles.count, 1);
    EXPECT_EQ(tin.triangles.head->corner0, v[3]);
    EXPECT_EQ(tin.triangles.head->corner1, v[2]);
    EXPECT_EQ(tin.triangles.head->corner2, v[1]);
    EXPECT_TRUE(vrShareTriangle(v[3], v[1]));
    tnRemoveTriangleAdjacency(tin.triangles.head);
    trDeleteAllTriangles(tin.triangles);

    // Through the engine: two triangles, oriented clockwise afterwards.
    TrTriangulatorTin run(tin.vertices, tin.triangles);
    ASSERT_TRUE(zyl::trTriangulateIt(run));
    EXPECT_EQ(tin.triangles.count, 2);
    trOrientTriangles(tin.triangles, true);
    yvd_test::ExpectTinInvariants(tin);
    vrClearTriangleLinks(tin.vertices);
    trDeleteAllTriangles(tin.triangles);

    tinrecord pair;
    yvd_test::AddTinVertices(pair, {{0, 0}, {1, 0}});
    TrTriangulatorTin few(pair.vertices, pair.triangles);
    zyl::trTriangulateIt(few);
    EXPECT_EQ(pair.triangles.count, 0);
    vrClearVertices(pair.vertices, &pair);
    vrClearVertices(tin.vertices, &tin);
}

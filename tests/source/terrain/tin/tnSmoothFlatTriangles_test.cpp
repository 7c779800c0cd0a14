#include "source/terrain/tin/tnSmoothFlatTriangles.h"

#include "TinToolFixture.h"
#include "source/terrain/tin/tnLocate.h"

#include <gtest/gtest.h>

namespace {

using tin_tool_test::TinTool;

using SmoothingFlatTriangles = TinTool;

TEST_F(SmoothingFlatTriangles, AFlatTriangleWithoutDrainageGetsACentroidJustBelowIt) {
    // A flat triangle at 5 with a lower triangle beyond each edge. Without
    // drainage data no neighbour drains away, so its centroid is added
    // 0.001 below its plane.
    const auto made = yvd_test::AddTinVertices(
        *tin, {{0, 0, 5}, {1, 2, 5}, {2, 0, 5}, {-1, 2, 3}, {3, 2, 3}, {1, -2, 3}});
    yvd_test::AddTinTriangles(*tin, made, {{0, 1, 2}, {0, 3, 1}, {1, 4, 2}, {2, 5, 0}});

    tnSmoothFlatTriangles();

    yvd_test::ExpectTinInvariants(*tin);
    ASSERT_EQ(tin->vertices.count, 7);
    const vertexrec *added = tin->vertices.head;
    EXPECT_DOUBLE_EQ(added->x, 1);
    EXPECT_DOUBLE_EQ(added->y, 2.0 / 3);
    EXPECT_DOUBLE_EQ(added->z, 5 - 0.001);
    EXPECT_EQ(tin->triangles.count, 6);
    for (const trianglerec *t = tin->triangles.head; t; t = t->next)
        EXPECT_FALSE(trIsFlat(t));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(made[i]->z, i < 3 ? 5 : 3);
}

TEST_F(SmoothingFlatTriangles, WithoutATinItSaysSo) {
    tnDeleteAllTins(tnTinList());
    tin = nullptr;
    tnSmoothFlatTriangles();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].second, "No TIN defined.");
}

} // namespace

#include "source/terrain/tin/tnAddTriangle.h"

#include "TinToolFixture.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seSelectionLists.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using tin_tool_test::TinTool;

class TriangleTool : public TinTool {
  protected:
    void TearDown() override {
        seDragSelectionBoxHook() = nullptr;
        TinTool::TearDown();
    }
    // The next drag ends at the corner.
    void DragTo(const Pt2i &end) {
        seDragSelectionBoxHook() = [end](const Pt2i &start, Pt2i &first, Pt2i &second) {
            first = start;
            second = end;
        };
    }
};

} // namespace

TEST_F(TriangleTool, OnlyABoxOfExactlyThreeVerticesMakesATriangle) {
    auto v = yvd_test::AddTinVertices(*tin, {{1, 1}, {2, 1}, {1, 2}, {5, 5}});
    struct Case {
        Pt2i start, end;
        int beeps; // after the case
        int triangles;
    };
    const Case cases[] = {
        {At(0.5, 0.5), At(0.5, 0.5), 1, 0}, // a click
        {At(0.5, 0.5), At(2.5, 1.5), 2, 0}, // two vertices
        {At(6, 6), At(0, 0), 3, 0},         // four, dragged backwards
        {At(2.5, 2.5), At(0.5, 0.5), 3, 1}, // three
    };
    for (const Case &k : cases) {
        DragTo(k.end);
        tnCreateTriangleInBox(k.start);
        EXPECT_EQ(messages.beeps, k.beeps);
        EXPECT_EQ(tin->triangles.count, k.triangles);
    }
    ASSERT_NE(tin->triangles.head, nullptr);
    EXPECT_GT(trSignedArea(tin->triangles.head), 0);
    EXPECT_TRUE(vrShareTriangle(v[0], v[2]));
}

TEST_F(TriangleTool, CounterClockwiseCornersAreExchangedAndZeroAreaIsRefused) {
    auto v = yvd_test::AddTinVertices(*tin, {{0, 0}, {1, 0}, {0, 1}, {2, 0}});
    trianglerec *made = tnAddTriangleFromVertices(*tin, v[0], v[1], v[2]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->corner0, v[0]);
    EXPECT_EQ(made->corner1, v[2]);
    EXPECT_EQ(made->corner2, v[1]);
    EXPECT_EQ(tnAddTriangleFromVertices(*tin, v[0], v[1], v[3]), nullptr);
    EXPECT_EQ(tin->triangles.count, 1);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"error: triangle would have zero area"});
}

TEST_F(TriangleTool, TrianglesWhoseInteriorsMeetAreRefusedAndNeighboursAccepted) {
    // Each new triangle beside the existing clockwise (0, 0), (0, 2), (2, 0).
    struct Case {
        const char *what;
        std::array<Pt3d, 3> corners;
        bool accepted;
    };
    const Case cases[] = {
        {"centroid inside, partly outside", {{{0.2, 0.2}, {0.2, 1}, {3, 0.2}}}, false},
        {"crossing, centroid outside", {{{1, -1}, {1, 1.5}, {3, -1}}}, false},
        {"along an edge without crossing it", {{{1, 0}, {1, 1}, {3, 0}}}, false},
        {"the same triangle", {{{0, 0}, {0, 2}, {2, 0}}}, false},
        {"holding it", {{{-1, -1}, {-1, 5}, {5, -1}}}, false},
        {"sharing an edge", {{{0, 2}, {2, 2}, {2, 0}}}, true},
        {"sharing a corner", {{{2, 0}, {3, 0}, {3, -1}}}, true},
    };
    for (const Case &k : cases) {
        yvd_test::ClearTin(*tin);
        seClearAllSelections();
        auto old = yvd_test::AddTinVertices(*tin, {{0, 0}, {0, 2}, {2, 0}});
        trianglerec *existing = yvd_test::AddTinTriangles(*tin, old, {{0, 1, 2}}).front();
        std::vector<vertexrec *> corners;
        for (const Pt3d &p : k.corners) {
            vertexrec *shared = nullptr;
            for (vertexrec *v : old)
                if (v->x == p.x && v->y == p.y)
                    shared = v;
            corners.push_back(shared ? shared : yvd_test::AddTinVertices(*tin, {p}).front());
        }
        const std::size_t before = messages.shown.size();
        trianglerec *made = tnAddTriangleFromVertices(*tin, corners[0], corners[1], corners[2]);
        EXPECT_EQ(made != nullptr, k.accepted) << k.what;
        EXPECT_EQ(tin->triangles.count, k.accepted ? 2 : 1) << k.what;
        EXPECT_EQ(seHighlightedTriangle(), k.accepted ? nullptr : existing) << k.what;
        if (!k.accepted) {
            ASSERT_EQ(messages.shown.size(), before + 1) << k.what;
            EXPECT_EQ(messages.shown.back().second, "error: overlapping triangles");
        }
        yvd_test::ExpectTinInvariants(*tin);
    }
}

#include "source/terrain/tin/tnSwapEdge.h"

#include "TinToolFixture.h"
#include "source/terrain/tin/tnAdjacency.h"

#include <gtest/gtest.h>

namespace {

using tin_tool_test::TinTool;

} // namespace

TEST_F(TinTool, ExactlyBetweenTwoEdgesTheLowerNumberedOneIsSwapped) {
    // (0, 0), (2, 2), (4, 0) with a neighbour across each sloping edge; (2, 1)
    // lies as near to edge 0 as to edge 1.
    auto v = yvd_test::AddTinVertices(*tin, {{0, 0}, {2, 2}, {4, 0}, {-1, 2}, {5, 2}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {1, 0, 3}, {2, 1, 4}});
    tnSwapEdgeAtPoint(At(2, 1));
    EXPECT_EQ(messages.beeps, 0);
    EXPECT_TRUE(vrAreNeighbours(v[3], v[2])) << "edge 0 swapped";
    EXPECT_FALSE(vrAreNeighbours(v[0], v[1]));
    EXPECT_TRUE(vrAreNeighbours(v[1], v[2])) << "edge 1 kept";
}

TEST_F(TinTool, SwapsRefusedForAnyReasonBeep) {
    // A large triangle with a neighbour across its edge from (0, 0) to
    // (0, 10), and a dart whose shared edge cannot swap.
    auto v = yvd_test::AddTinVertices(
        *tin, {{0, 0}, {0, 10}, {10, 0}, {-3, 5}, {20, 0}, {21, 3}, {22, 0}, {21, 1}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {1, 0, 3}, {4, 5, 7}, {5, 6, 7}});
    struct Case {
        const char *what;
        Pt2i at;
    };
    const Case cases[] = {
        {"outside the TIN", At(30, 30)},
        {"more than 10 pixels from every edge", At(2.5, 2.5)},
        {"near a boundary edge", At(5, 0.5)},
        {"a non-convex pair", At(21.2, 1.5)},
    };
    int beeps = 0;
    for (const Case &k : cases) {
        tnSwapEdgeAtPoint(k.at);
        EXPECT_EQ(messages.beeps, ++beeps) << k.what;
    }
    EXPECT_TRUE(vrAreNeighbours(v[0], v[1]));
    EXPECT_TRUE(vrAreNeighbours(v[5], v[7]));
    tnSwapEdgeAtPoint(At(0.5, 5));
    EXPECT_EQ(messages.beeps, beeps) << "within 10 pixels of an interior edge";
    EXPECT_TRUE(vrAreNeighbours(v[3], v[2]));
}

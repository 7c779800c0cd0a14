#include "source/terrain/tin/tnCorrectFlatEdges.h"

#include "TinToolFixture.h"
#include "source/terrain/tin/tnAdjacency.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using tin_tool_test::TinTool;

// A 5 x 5 lattice at 5 with some vertices given other heights; vertex
// (i, j) is At(i, j).
class FlatEdges : public TinTool {
  protected:
    void Lattice(const std::map<std::pair<int, int>, double> &heights) {
        lattice = yvd_test::AddTinLattice(*tin, 5, [&heights](int i, int j) {
            const auto found = heights.find({i, j});
            return found == heights.end() ? 5.0 : found->second;
        });
    }
    vertexrec *At(int i, int j) const { return lattice[static_cast<std::size_t>(i * 5 + j)]; }

    std::vector<vertexrec *> lattice;
};

TEST_F(FlatEdges, WithoutDrainageNoEdgeIsMarkedAndOnePassChangesNothing) {
    Lattice({});
    EXPECT_EQ(tnCorrectFlatEdges(), 1);
    EXPECT_EQ(tin->vertices.count, 25);
    for (const vertexrec *v : lattice)
        EXPECT_EQ(v->z, 5);
}

TEST_F(FlatEdges, APitBesideAPeakGoesOnOneSlope) {
    // a = (1, 2) has only higher ground beyond the two shared neighbours,
    // b = (2, 2) only lower ground.
    Lattice({{{0, 2}, 6}, {{1, 3}, 7}, {{0, 1}, 8}, {{3, 2}, 4}, {{2, 1}, 3}, {{3, 3}, 2}});
    vrFlatEdgeEnd endA, endB;
    vrClassifyFlatEdge(At(1, 2), At(2, 2), endA, endB);
    EXPECT_EQ(endA.kind, 1);
    EXPECT_EQ(endB.kind, 2);
    EXPECT_EQ(endA.lowestHigher, At(0, 2));
    EXPECT_DOUBLE_EQ(endA.higherDistance, 1);
    EXPECT_EQ(endB.highestLower, At(3, 2));
    EXPECT_DOUBLE_EQ(endB.lowerDistance, 1);

    EXPECT_FALSE(vrAdjustFlatEdge(At(1, 2), At(2, 2)));
    // From 6 down to 4 over three unit steps.
    EXPECT_DOUBLE_EQ(At(1, 2)->z, 6 - 2.0 / 3);
    EXPECT_DOUBLE_EQ(At(2, 2)->z, 4 + 2.0 / 3);
}

TEST_F(FlatEdges, ABoundaryEndFollowsThePeakBesideIt) {
    // b = (1, 2) is a peak at 5 whose highest lower neighbour is (2, 2) at 4.
    Lattice({{{2, 2}, 4}, {{1, 1}, 3}, {{1, 3}, 3}, {{0, 1}, 2}, {{2, 3}, 2}});
    vrFlatEdgeEnd endA, endB;
    vrClassifyFlatEdge(At(0, 2), At(1, 2), endA, endB);
    EXPECT_EQ(endA.kind, 0);
    EXPECT_EQ(endB.kind, 2);
    EXPECT_TRUE(vrAdjustFlatEdge(At(0, 2), At(1, 2)));
    EXPECT_DOUBLE_EQ(At(0, 2)->z, 5 + (5 - 4) * 1.0 / 1);
    EXPECT_EQ(At(1, 2)->z, 5);
}

TEST_F(FlatEdges, TwoPeaksAreSplitByABreaklineAcrossTheirEdge) {
    // (1, 2) and (2, 2) stand above everything around them.
    std::map<std::pair<int, int>, double> heights;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            heights[{i, j}] = 1;
    heights[{1, 2}] = heights[{2, 2}] = 5;
    Lattice(heights);
    vrFlatEdgeEnd endA, endB;
    vrClassifyFlatEdge(At(1, 2), At(2, 2), endA, endB);
    ASSERT_EQ(endA.kind, 2);
    ASSERT_EQ(endB.kind, 2);
    EXPECT_TRUE(vrAdjustFlatEdge(At(1, 2), At(2, 2)));
    EXPECT_GT(tin->vertices.count, 25);
    EXPECT_FALSE(vrAreNeighbours(At(1, 2), At(2, 2)));
}

TEST_F(FlatEdges, AVertexGoesOnTheEdgeWhereTheSurfaceDepartsMost) {
    Lattice({{{2, 3}, 9}, {{2, 1}, 1}});
    vertexrec *a = At(1, 2), *b = At(2, 2);
    vrInsertVertexOnEdge(a, b);
    ASSERT_EQ(tin->vertices.count, 26);
    const vertexrec *added = tin->vertices.head;
    EXPECT_EQ(added->y, 2);
    EXPECT_GT(added->x, 1);
    EXPECT_LT(added->x, 2);
    EXPECT_EQ(added->activeValue, added->z);
    EXPECT_TRUE(vrAreNeighbours(added, a));
    EXPECT_TRUE(vrAreNeighbours(added, b));
}

} // namespace

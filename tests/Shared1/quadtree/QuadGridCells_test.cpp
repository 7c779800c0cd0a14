#include "Shared1/quadtree/QuadGridCellIterator.h"
#include "Shared1/quadtree/QuadGridCells.h"

#include "support/QuadGridLeaves.h"

#include <gtest/gtest.h>

#include <array>

using zyl::QuadGridCellIterator;
using zyl::QuadGridCells;

namespace {

using Leaf = yvd_test::QuadLeaf;
using yvd_test::WalkLeaves;

// 2 x 3 x 1 base cells, 2 levels: base cell (1, 1) split with its first child
// split again, base cells (0, 1) and (1, 0) split once; the leaves numbered in
// walk order.
class SmoothedGrid : public testing::Test {
  protected:
    SmoothedGrid() {
        zyl::QuadGrid &grid = cells.GetQuadGrid();
        grid.Initialize(2, 3, 1);
        grid.SetNumLevels(2);
        grid.SetLevel(5, 5, 0, 2);
        grid.SetLevel(0, 4, 0, 1);
        grid.SetLevel(4, 0, 0, 1);
        int32_t id = 0;
        for (const Leaf &leaf : WalkLeaves(cells))
            grid.SetCellId(leaf[0], leaf[1], leaf[2], id++);
    }
    std::array<int32_t, 12> Neighbors(int32_t id) {
        std::array<int32_t, 12> neighbors;
        neighbors.fill(-99);
        cells.GetSmoothedNeighbors(id, neighbors);
        return neighbors;
    }
    QuadGridCells cells;
};

} // namespace

TEST_F(SmoothedGrid, WalkGivesTheLeavesDepthFirstInChildOrder) {
    const std::vector<Leaf> expected = {
        {0, 0, 0, 0}, {0, 4, 0, 1}, {0, 6, 0, 1}, {2, 4, 0, 1}, {2, 6, 0, 1}, {0, 8, 0, 0},
        {4, 0, 0, 1}, {4, 2, 0, 1}, {6, 0, 0, 1}, {6, 2, 0, 1}, {4, 4, 0, 2}, {4, 5, 0, 2},
        {5, 4, 0, 2}, {5, 5, 0, 2}, {4, 6, 0, 1}, {6, 4, 0, 1}, {6, 6, 0, 1}, {4, 8, 0, 0}};
    EXPECT_EQ(WalkLeaves(cells), expected);
    for (int32_t id = 0; id < 18; ++id)
        EXPECT_EQ(cells.GetCellId(expected[id][0], expected[id][1], 0), id);
}

TEST_F(SmoothedGrid, TwelveNeighbourSamples) {
    using N = std::array<int32_t, 12>;
    EXPECT_EQ(Neighbors(3), (N{0, 0, 0, 7, 10, 11, 14, 4, 4, 2, 1, 1}));
    EXPECT_EQ(Neighbors(0), (N{-1, -1, -1, -1, 6, 7, 10, 3, 1, -1, -1, -1}));
    EXPECT_EQ(Neighbors(17), (N{4, 14, 16, -1, -1, -1, -1, -1, -1, -1, 5, 5}));
    EXPECT_EQ(Neighbors(11), (N{3, 10, 10, 12, 13, 13, 14, 14, 14, 4, 3, 3}));
    N none;
    none.fill(-1);
    EXPECT_EQ(Neighbors(18), none);
    EXPECT_EQ(Neighbors(-5), none);

    EXPECT_EQ(cells.GetSmoothedNeighbor(3, 4), 10);
    EXPECT_EQ(cells.GetSmoothedNeighbor(11, 9), 4);
    EXPECT_EQ(cells.GetSmoothedNeighbor(18, 4), -1);
    EXPECT_EQ(cells.GetSmoothedNeighbor(3, 12), -1);
}

TEST_F(SmoothedGrid, SiblingsOfACell) {
    std::array<int32_t, 4> quad{-9, -9, -9, -9};
    EXPECT_FALSE(cells.GetQuadCells(0, quad));  // a base cell
    EXPECT_FALSE(cells.GetQuadCells(15, quad)); // its sibling at (4, 4) is split further
    EXPECT_FALSE(cells.GetQuadCells(99, quad));
    for (int32_t id : {1, 2}) {
        ASSERT_TRUE(cells.GetQuadCells(id, quad));
        EXPECT_EQ(quad, (std::array<int32_t, 4>{1, 2, 3, 4}));
    }
    for (int32_t id : {12, 13}) {
        ASSERT_TRUE(cells.GetQuadCells(id, quad));
        EXPECT_EQ(quad, (std::array<int32_t, 4>{10, 11, 12, 13}));
    }

    zyl::QuadGrid &grid = cells.GetQuadGrid();
    grid.SetCellId(2, 6, 0, zyl::QG_INCLUDED); // id 4: included, no id
    ASSERT_TRUE(cells.GetQuadCells(1, quad));
    EXPECT_EQ(quad, (std::array<int32_t, 4>{1, 2, 3, -1}));
    grid.SetCellId(2, 6, 0, zyl::QG_NOT_INCLUDED);
    EXPECT_FALSE(cells.GetQuadCells(1, quad));

    EXPECT_EQ(cells.GetCellChildIndex(0, 0, 0), 0);
    EXPECT_EQ(cells.GetCellChildIndex(5, 4, 0), 2);
    EXPECT_EQ(cells.GetCellChildIndex(6, 6, 0), 3);
}

TEST_F(SmoothedGrid, WalkerFollowsSplitsAheadAndStaysAtItsEnd) {
    QuadGridCellIterator walker(cells);
    Leaf leaf;
    for (int step = 0; step < 6; ++step) // up to (0, 8; 0)
        ASSERT_TRUE(walker.Next(leaf[0], leaf[1], leaf[2], leaf[3]));
    cells.GetQuadGrid().SetLevel(0, 0, 0, 1); // behind the walker
    cells.GetQuadGrid().SetLevel(4, 8, 0, 1); // ahead of it
    int remaining = 0;
    Leaf last{};
    while (walker.Next(leaf[0], leaf[1], leaf[2], leaf[3])) {
        ++remaining;
        last = leaf;
    }
    EXPECT_EQ(remaining, 12 + 3);
    EXPECT_EQ(last, (Leaf{6, 10, 0, 1}));
    EXPECT_FALSE(walker.Next(leaf[0], leaf[1], leaf[2], leaf[3]));
}

TEST(QuadGridCells, GridWithoutBaseCellsHasNoLeaves) {
    QuadGridCells cells;
    EXPECT_TRUE(WalkLeaves(cells).empty());
    cells.GetQuadGrid().Initialize(0, 3, 1);
    EXPECT_TRUE(WalkLeaves(cells).empty());
}

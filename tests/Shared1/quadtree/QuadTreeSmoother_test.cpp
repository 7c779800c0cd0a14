#include "Shared1/quadtree/QuadTreeSmoother.h"

#include "Shared1/quadtree/QuadGridCells.h"

#include "support/QuadGridLeaves.h"

#include <gtest/gtest.h>

#include <array>

using zyl::QuadGridCells;
using zyl::QuadTreeSmoother;

namespace {

using Position = std::array<int32_t, 3>;
using Leaf = yvd_test::QuadLeaf;
using yvd_test::WalkLeaves;

// Levels at the lower corners of the base cells of layer 0, row by row in i.
std::vector<int32_t> BaseLevels(QuadGridCells &cells, int32_t numI, int32_t numJ) {
    const zyl::QuadGrid &grid = cells.GetQuadGrid();
    const int32_t size = 1 << grid.GetNumLevels();
    std::vector<int32_t> levels;
    for (int32_t bi = 0; bi < numI; ++bi)
        for (int32_t bj = 0; bj < numJ; ++bj)
            levels.push_back(grid.GetLevel(bi * size, bj * size, 0));
    return levels;
}

// A 4 x 3 x 1 grid with 2 levels, the given cells refined, then smoothed.
std::vector<int32_t> Smoothed(const std::vector<std::array<int32_t, 3>> &refinements, bool between,
                              bool corners, QuadGridCells &cells) {
    zyl::QuadGrid &grid = cells.GetQuadGrid();
    grid.Initialize(4, 3, 1);
    grid.SetNumLevels(2);
    for (const auto &[i, j, level] : refinements)
        grid.SetLevel(i, j, 0, level);
    QuadTreeSmoother(cells).Smooth(between, corners);
    const std::vector<Leaf> once = WalkLeaves(cells);
    QuadTreeSmoother(cells).Smooth(between, corners);
    EXPECT_EQ(WalkLeaves(cells), once) << "a second call changed the grid";
    return BaseLevels(cells, 4, 3);
}

using Levels = std::vector<int32_t>;

} // namespace

TEST(QuadTreeSmoother, CornerRuleReachesTheDiagonalBaseCells) {
    const std::vector<std::array<int32_t, 3>> refine = {{4, 4, 2}, {4, 6, 2}, {6, 4, 2}, {6, 6, 2}};
    QuadGridCells cells;
    EXPECT_EQ(Smoothed(refine, true, true, cells), (Levels{1, 1, 1, 1, 2, 1, 1, 1, 1, 0, 0, 0}));
    for (const Position &p : {Position{4, 6, 0}, Position{6, 4, 0}, Position{6, 6, 0}})
        EXPECT_EQ(cells.GetQuadGrid().GetLevel(p[0], p[1], p[2]), 2);
    for (const Leaf &leaf : WalkLeaves(cells)) {
        const bool nextToCentre =
            leaf[0] < 12 && !(leaf[0] >= 4 && leaf[0] < 8 && leaf[1] >= 4 && leaf[1] < 8);
        if (nextToCentre) {
            EXPECT_EQ(leaf[3], 1) << leaf[0] << "," << leaf[1];
        }
    }
    QuadGridCells sidesOnly;
    EXPECT_EQ(Smoothed(refine, true, false, sidesOnly),
              (Levels{0, 1, 0, 1, 2, 1, 0, 1, 0, 0, 0, 0}));
}

TEST(QuadTreeSmoother, BetweenRuleInJ) {
    const std::vector<std::array<int32_t, 3>> refine = {{2, 2, 2}, {2, 8, 2}};
    const Levels expected = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    QuadGridCells both, betweenOnly, neither;
    EXPECT_EQ(Smoothed(refine, true, true, both), expected);
    EXPECT_EQ(both.GetQuadGrid().GetLevel(2, 2, 0), 2);
    EXPECT_EQ(both.GetQuadGrid().GetLevel(2, 8, 0), 2);
    EXPECT_EQ(Smoothed(refine, true, false, betweenOnly), expected);
    EXPECT_EQ(Smoothed(refine, false, false, neither)[4], 0); // base cell (1, 1)
}

TEST(QuadTreeSmoother, BetweenRuleInI) {
    const std::vector<std::array<int32_t, 3>> refine = {{2, 2, 2}, {12, 0, 1}};
    QuadGridCells cells, withoutBetween;
    EXPECT_EQ(Smoothed(refine, true, true, cells), (Levels{1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(cells.GetQuadGrid().GetLevel(2, 2, 0), 2);
    EXPECT_EQ(Smoothed(refine, false, true, withoutBetween)[6], 0); // base cell (2, 0)
}

TEST(QuadTreeSmoother, BetweenSplitsFollowAChain) {
    QuadGridCells iThenJ, jThenI, iThenJWithout;
    EXPECT_EQ(Smoothed({{0, 0, 1}, {4, 8, 1}, {8, 0, 1}}, true, true, iThenJ),
              (Levels{1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Smoothed({{0, 0, 1}, {4, 8, 1}, {8, 0, 1}}, false, true, iThenJWithout),
              (Levels{1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Smoothed({{4, 4, 1}, {12, 0, 1}, {12, 8, 1}}, true, true, jThenI),
              (Levels{0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1}));
}

TEST(QuadTreeSmoother, SideRuleAloneGivesTheCellsViewGrid) {
    QuadGridCells cells;
    zyl::QuadGrid &grid = cells.GetQuadGrid();
    grid.Initialize(2, 3, 1);
    grid.SetNumLevels(2);
    grid.SetLevel(5, 5, 0, 2);
    QuadTreeSmoother(cells).Smooth(false, false);
    const std::vector<Leaf> expected = {
        {0, 0, 0, 0}, {0, 4, 0, 1}, {0, 6, 0, 1}, {2, 4, 0, 1}, {2, 6, 0, 1}, {0, 8, 0, 0},
        {4, 0, 0, 1}, {4, 2, 0, 1}, {6, 0, 0, 1}, {6, 2, 0, 1}, {4, 4, 0, 2}, {4, 5, 0, 2},
        {5, 4, 0, 2}, {5, 5, 0, 2}, {4, 6, 0, 1}, {6, 4, 0, 1}, {6, 6, 0, 1}, {4, 8, 0, 0}};
    EXPECT_EQ(WalkLeaves(cells), expected);
}

TEST(QuadTreeSmoother, RippleOverSeveralLevels) {
    for (bool corners : {false, true}) {
        QuadGridCells cells;
        zyl::QuadGrid &grid = cells.GetQuadGrid();
        grid.Initialize(3, 3, 1);
        grid.SetNumLevels(3);
        grid.SetLevel(8, 8, 0, 3);
        QuadTreeSmoother(cells).Smooth(false, corners);

        const std::pair<Position, int32_t> levels[] = {
            {{8, 8, 0}, 3},  {{8, 9, 0}, 3},   {{9, 8, 0}, 3},  {{9, 9, 0}, 3},  {{8, 10, 0}, 2},
            {{10, 8, 0}, 2}, {{10, 10, 0}, 2}, {{8, 12, 0}, 1}, {{12, 8, 0}, 1}, {{12, 12, 0}, 1},
            {{4, 8, 0}, 2},  {{6, 10, 0}, 2},  {{0, 8, 0}, 1},  {{0, 12, 0}, 1}, {{4, 12, 0}, 1},
            {{8, 4, 0}, 2},  {{8, 0, 0}, 1},   {{12, 0, 0}, 1}, {{12, 4, 0}, 1}, {{0, 0, 0}, 1},
            {{0, 4, 0}, 1},  {{4, 0, 0}, 1},   {{0, 16, 0}, 0}, {{8, 16, 0}, 0}, {{16, 0, 0}, 0},
            {{16, 8, 0}, 0}, {{16, 16, 0}, 0}};
        for (const auto &[p, level] : levels)
            EXPECT_EQ(grid.GetLevel(p[0], p[1], p[2]), level)
                << p[0] << "," << p[1] << (corners ? " with corners" : "");
        EXPECT_EQ(grid.GetLevel(4, 4, 0), corners ? 2 : 1);
    }
}

TEST(QuadTreeSmoother, OneLevelOnlyTheBetweenRuleSplits) {
    QuadGridCells cells;
    zyl::QuadGrid &grid = cells.GetQuadGrid();
    grid.Initialize(3, 1, 1);
    grid.SetNumLevels(1);
    grid.SetLevel(0, 0, 0, 1);
    grid.SetLevel(4, 0, 0, 1);
    QuadTreeSmoother smoother(cells);
    smoother.Smooth(false, true);
    EXPECT_EQ(BaseLevels(cells, 3, 1), (Levels{1, 0, 1}));
    smoother.Smooth(true, true);
    EXPECT_EQ(BaseLevels(cells, 3, 1), (Levels{1, 1, 1}));
}

TEST(QuadTreeSmoother, LayersAreSmoothedApartAndEmptyGridsStay) {
    QuadGridCells cells;
    zyl::QuadGrid &grid = cells.GetQuadGrid();
    grid.Initialize(3, 3, 2);
    grid.SetNumLevels(2);
    grid.SetLevel(4, 4, 1, 2);
    QuadTreeSmoother(cells).Smooth(true, true);
    for (const Leaf &leaf : WalkLeaves(cells))
        if (leaf[2] == 0) {
            EXPECT_EQ(leaf[3], 0);
        }
    EXPECT_EQ(grid.GetLevel(0, 0, 1), 1);

    QuadGridCells noLevels;
    noLevels.GetQuadGrid().Initialize(2, 2, 1);
    QuadTreeSmoother(noLevels).Smooth(true, true);
    EXPECT_EQ(WalkLeaves(noLevels).size(), 4u);

    QuadGridCells noCells;
    noCells.GetQuadGrid().SetNumLevels(2);
    QuadTreeSmoother(noCells).Smooth(true, true);
    EXPECT_TRUE(WalkLeaves(noCells).empty());
}

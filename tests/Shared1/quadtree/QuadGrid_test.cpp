#include "Shared1/quadtree/QuadGrid.h"

#include "support/KernelLogLines.h"

#include <gtest/gtest.h>

#include <array>

using zyl::QG_INCLUDED;
using zyl::QG_NOT_INCLUDED;
using zyl::QuadGrid;

namespace {

using Ijk = std::array<int32_t, 3>;

// The cell list, read until the first index past its end (a link back
// exists only with the child that follows it).
std::vector<int32_t> CellList(const QuadGrid &grid) {
    std::vector<int32_t> cells;
    std::vector<int32_t> path;
    for (int32_t p = 0;; ++p) {
        const bool linkBack = p >= grid.GetNumBaseCells() && (p - grid.GetNumBaseCells()) % 5 == 0;
        grid.GetCellPath(linkBack ? p + 1 : p, path);
        if (path.empty())
            break;
        cells.push_back(grid.GetCellValue(p));
    }
    return cells;
}

std::optional<Ijk> SourceIjk(QuadGrid &grid, int32_t id) {
    Ijk ijk{-9, -9, -9};
    if (!grid.GetSourceIjk(id, ijk[0], ijk[1], ijk[2])) {
        EXPECT_EQ(ijk, (Ijk{-9, -9, -9})) << "outputs changed on failure";
        return std::nullopt;
    }
    return ijk;
}

// 2 x 2 x 1 base cells, 2 levels, base cell 0 split twice, ids 0..3 on the
// finest cells of its first child; optionally base cell 3 split first.
QuadGrid FourIdsInTheCorner(bool splitBaseCell3First) {
    QuadGrid grid;
    grid.Initialize(2, 2, 1);
    grid.SetNumLevels(2);
    if (splitBaseCell3First)
        grid.SetLevel(4, 4, 0, 1);
    grid.SetLevel(0, 0, 0, 2);
    grid.SetAllIncluded();
    const Ijk places[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    for (int32_t id = 0; id < 4; ++id)
        grid.SetCellId(places[id][0], places[id][1], places[id][2], id);
    return grid;
}

} // namespace

TEST(QuadGrid, NewGridIsEmptyAndCountsFollowLevels) {
    QuadGrid empty;
    EXPECT_EQ(empty.GetNumBaseCells(), 0);
    EXPECT_EQ(empty.GetLevel(0, 0, 0), 0);
    EXPECT_EQ(empty.GetCellId(0, 0, 0), -1);
    EXPECT_FALSE(SourceIjk(empty, 0));

    QuadGrid grid;
    grid.Initialize(2, 3, 4);
    grid.SetNumLevels(3);
    EXPECT_EQ(grid.GetNumFinestI(), 16);
    EXPECT_EQ(grid.GetNumFinestJ(), 24);
    EXPECT_EQ(grid.GetNumK(), 4);
    EXPECT_EQ(grid.GetNumBaseCells(), 24);
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 24; ++j)
                ASSERT_EQ(grid.GetLevel(i, j, k), 0);

    // Levels first, then the counts: the same grid.
    QuadGrid other;
    other.SetNumLevels(3);
    other.Initialize(2, 3, 4);
    EXPECT_EQ(other.GetNumFinestI(), 16);
    EXPECT_EQ(other.GetNumFinestJ(), 24);

    QuadGrid oneLayer;
    oneLayer.Initialize(2, 2, 0);
    EXPECT_EQ(oneLayer.GetNumK(), 1);
    EXPECT_EQ(oneLayer.GetNumBaseCells(), 4);
    EXPECT_FALSE(SourceIjk(oneLayer, 0)); // no ids at all
}

TEST(QuadGrid, LevelsIdsAndSourcesOnARefinedGrid) {
    QuadGrid grid;
    grid.Initialize(2, 3, 2);
    grid.SetNumLevels(2);
    grid.SetLevel(5, 5, 1, 2);
    for (const Ijk &p : {Ijk{4, 4, 1}, Ijk{4, 5, 1}, Ijk{5, 4, 1}, Ijk{5, 5, 1}})
        EXPECT_EQ(grid.GetLevel(p[0], p[1], p[2]), 2);
    EXPECT_EQ(grid.GetLevel(6, 6, 1), 1);
    EXPECT_EQ(grid.GetLevel(3, 3, 1), 0);
    EXPECT_EQ(grid.GetLevel(5, 5, 0), 0); // layers are refined on their own
    EXPECT_EQ(grid.GetLevel(8, 0, 0), 0); // out of range
    EXPECT_EQ(grid.GetLevel(-1, 0, 0), 0);
    EXPECT_EQ(grid.GetLevel(0, 0, 2), 0);

    const Ijk places[] = {{0, 0, 0}, {0, 4, 0}, {0, 8, 0}, {4, 0, 0},
                          {4, 4, 0}, {4, 8, 0}, {5, 5, 1}};
    for (int32_t id = 0; id < 7; ++id)
        grid.SetCellId(places[id][0], places[id][1], places[id][2], id);
    for (int32_t id = 0; id < 7; ++id)
        EXPECT_EQ(grid.GetCellId(places[id][0], places[id][1], places[id][2]), id);
    for (const Ijk &p : {Ijk{4, 4, 1}, Ijk{4, 5, 1}, Ijk{5, 4, 1}, Ijk{6, 6, 1}, Ijk{3, 3, 1}})
        EXPECT_EQ(grid.GetCellId(p[0], p[1], p[2]), -1);
    EXPECT_EQ(grid.GetCellId(8, 0, 0), -1);
    grid.SetCellId(8, 0, 0, 9); // out of range: nothing

    EXPECT_EQ(SourceIjk(grid, 6), (Ijk{5, 5, 1}));
    EXPECT_EQ(SourceIjk(grid, 0), (Ijk{0, 0, 0}));
    EXPECT_EQ(SourceIjk(grid, 5), (Ijk{4, 8, 0}));
    EXPECT_FALSE(SourceIjk(grid, 7));
    EXPECT_FALSE(SourceIjk(grid, 9));
    EXPECT_FALSE(SourceIjk(grid, -1));
    EXPECT_FALSE(SourceIjk(grid, QG_INCLUDED));
    EXPECT_FALSE(SourceIjk(grid, QG_NOT_INCLUDED));

    // Raising the levels keeps the tree; positions count in finer units.
    grid.SetNumLevels(3);
    EXPECT_EQ(grid.GetLevel(10, 10, 1), 2);
    EXPECT_EQ(SourceIjk(grid, 6), (Ijk{10, 10, 1}));
    grid.SetLevel(4, 12, 0, 3);
    EXPECT_EQ(grid.GetLevel(4, 12, 0), 3);
}

TEST(QuadGrid, CellListOfTheWorkedExample) {
    const int32_t I = QG_INCLUDED;
    const QuadGrid grid = FourIdsInTheCorner(true);
    EXPECT_EQ(CellList(grid), (std::vector<int32_t>{-10, I, I, -5, -3, I, I, I, I, 0, -15, I, I, I,
                                                    -10, 0, 1, 2, 3}));
    std::vector<int32_t> path;
    grid.GetCellPath(17, path);
    EXPECT_EQ(path, (std::vector<int32_t>{0, 0, 2}));
    grid.GetCellPath(8, path);
    EXPECT_EQ(path, (std::vector<int32_t>{3, 3}));
    grid.GetCellPath(2, path);
    EXPECT_EQ(path, (std::vector<int32_t>{2}));
}

TEST(QuadGrid, SourcesFoundWhicheverBaseCellWasSplitFirst) {
    for (bool splitBaseCell3First : {false, true}) {
        QuadGrid grid = FourIdsInTheCorner(splitBaseCell3First);
        EXPECT_EQ(SourceIjk(grid, 0), (Ijk{0, 0, 0}));
        EXPECT_EQ(SourceIjk(grid, 1), (Ijk{0, 1, 0}));
        EXPECT_EQ(SourceIjk(grid, 2), (Ijk{1, 0, 0}));
        EXPECT_EQ(SourceIjk(grid, 3), (Ijk{1, 1, 0}));
        EXPECT_FALSE(SourceIjk(grid, 4));
        EXPECT_FALSE(SourceIjk(grid, QG_INCLUDED));
    }
}

TEST(QuadGrid, SplittingASplitCellFollowsItsChildren) {
    QuadGrid grid = FourIdsInTheCorner(true);
    const std::vector<int32_t> before = CellList(grid);
    grid.SetLevel(0, 0, 0, 2);
    grid.SetLevel(1, 1, 0, 1);
    grid.SetLevel(6, 6, 0, 1);
    grid.SetLevel(3, 3, 0, 0);
    EXPECT_EQ(CellList(grid), before);
}

TEST(QuadGrid, IdsAreFreeOfPosition) {
    QuadGrid grid = FourIdsInTheCorner(false);
    grid.SetCellId(0, 0, 0, 1);
    grid.SetCellId(0, 1, 0, 0);
    grid.SetCellId(1, 0, 0, QG_INCLUDED);
    grid.SetCellId(1, 1, 0, QG_INCLUDED);
    EXPECT_EQ(SourceIjk(grid, 1), (Ijk{0, 0, 0}));
    EXPECT_EQ(SourceIjk(grid, 0), (Ijk{0, 1, 0}));

    grid.SetCellId(0, 1, 0, QG_INCLUDED);
    grid.SetCellId(4, 4, 0, 0); // a base cell
    EXPECT_EQ(SourceIjk(grid, 0), (Ijk{4, 4, 0}));
    EXPECT_EQ(grid.GetCellId(5, 7, 0), 0);
}

TEST(QuadGrid, SplitLeafPassesItsIdToAllChildren) {
    QuadGrid grid;
    grid.Initialize(1, 1, 1);
    grid.SetNumLevels(1);
    grid.SetCellId(0, 0, 0, 7);
    grid.SetLevel(0, 0, 0, 1);
    for (const Ijk &p : {Ijk{0, 0, 0}, Ijk{0, 1, 0}, Ijk{1, 0, 0}, Ijk{1, 1, 0}})
        EXPECT_EQ(grid.GetCellId(p[0], p[1], p[2]), 7);
    EXPECT_EQ(SourceIjk(grid, 7), (Ijk{1, 1, 0})); // the last of them wins
}

TEST(QuadGrid, SplitModeOneKeepsTheValueOnTheFirstChildOnly) {
    QuadGrid grid;
    grid.Initialize(1, 1, 1);
    grid.SetNumLevels(1);
    grid.SetSplitMode(1);
    grid.SetCellId(0, 0, 0, 7);
    grid.SetLevel(1, 1, 0, 1);
    EXPECT_EQ(CellList(grid),
              (std::vector<int32_t>{-2, 0, 7, QG_NOT_INCLUDED, QG_NOT_INCLUDED, QG_NOT_INCLUDED}));
    EXPECT_EQ(SourceIjk(grid, 7), (Ijk{0, 0, 0}));
}

TEST(QuadGrid, NumberingOneOrdersChildrenIFirst) {
    QuadGrid grid;
    grid.Initialize(2, 1, 1);
    grid.SetNumbering(1);
    grid.SetNumLevels(1);
    EXPECT_EQ(grid.GetBaseCellIndex(2, 0, 0), 1);
    grid.SetLevel(2, 0, 0, 1);
    grid.SetAllIncluded();
    const Ijk places[] = {{2, 0, 0}, {3, 0, 0}, {2, 1, 0}, {3, 1, 0}};
    for (int32_t c = 0; c < 4; ++c) {
        EXPECT_EQ(grid.GetChildIndex(places[c][0], places[c][1], 1), c);
        grid.SetCellId(places[c][0], places[c][1], 0, 10 + c);
    }
    EXPECT_EQ(CellList(grid), (std::vector<int32_t>{QG_INCLUDED, -3, -1, 10, 11, 12, 13}));
    for (int32_t c = 0; c < 4; ++c)
        EXPECT_EQ(SourceIjk(grid, 10 + c), places[c]);
}

TEST(QuadGrid, SparseAndHugeIdsNeedNoHugeIndex) {
    QuadGrid grid;
    grid.Initialize(3, 1, 1);
    grid.SetCellId(0, 0, 0, 0);
    grid.SetCellId(1, 0, 0, 1000);
    grid.SetCellId(2, 0, 0, QG_INCLUDED - 1);
    EXPECT_EQ(SourceIjk(grid, 1000), (Ijk{1, 0, 0}));
    EXPECT_EQ(SourceIjk(grid, QG_INCLUDED - 1), (Ijk{2, 0, 0}));
    EXPECT_EQ(SourceIjk(grid, 0), (Ijk{0, 0, 0}));
    EXPECT_FALSE(SourceIjk(grid, 500));
}

TEST(QuadGrid, LevelsThatOverflowTheFinestCountsAreRefused) {
    const yvd_test::KernelLogLines log;
    QuadGrid grid;
    grid.Initialize(3, 2, 1);
    grid.SetNumLevels(2);
    grid.SetNumLevels(30); // 3 << 30 does not fit
    grid.SetNumLevels(-1);
    grid.SetNumLevels(40);
    EXPECT_EQ(grid.GetNumLevels(), 2);
    EXPECT_EQ(grid.GetNumFinestI(), 12);
    grid.SetNumLevels(29);
    EXPECT_EQ(grid.GetNumFinestI(), 3 << 29);
    // Counts that overflow with the current levels, or in their product, are
    // refused too; the grid stays as it was.
    grid.Initialize(4, 2, 1);
    grid.Initialize(100000, 100000, 1);
    grid.Initialize(-1, 2, 1);
    EXPECT_EQ(grid.GetNumFinestI(), 3 << 29);
    EXPECT_EQ(grid.GetNumBaseCells(), 6);
    grid.SetNumLevels(0);
    grid.Initialize(100000, 100000, 1);
    EXPECT_EQ(grid.GetNumBaseCells(), 6);
    EXPECT_EQ(log.Messages().size(), 7u);

    // A level above L splits down to L only.
    QuadGrid small;
    small.Initialize(1, 1, 1);
    small.SetNumLevels(1);
    small.SetLevel(1, 1, 0, 5);
    EXPECT_EQ(small.GetLevel(1, 1, 0), 1);
    EXPECT_EQ(CellList(small).size(), 6u);

    // Fewer levels than existing splits: the deeper leaves are not addressed.
    QuadGrid deep = FourIdsInTheCorner(false);
    deep.SetNumLevels(1);
    EXPECT_EQ(deep.GetLevel(0, 0, 0), 1);
    EXPECT_EQ(deep.GetCellIndex(0, 0, 0), -1);
    EXPECT_EQ(deep.GetCellId(0, 0, 0), -1);
    EXPECT_FALSE(SourceIjk(deep, 0));
}

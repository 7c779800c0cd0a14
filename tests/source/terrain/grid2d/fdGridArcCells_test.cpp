#include "source/terrain/grid2d/fdGridArcCells.h"

#include "shared/datasets/fdgridrecord.h"
#include "support/FeatureCoverage.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> CellIds(const std::vector<fdcellrec *> &cells) {
    std::vector<int> ids;
    for (const fdcellrec *cell : cells)
        ids.push_back(cell->id);
    return ids;
}

TEST(fdGridArcCells, SegmentsGiveTheirLengthInEachCell) {
    // 4 x 4 cells of 10, rows from the top.
    auto grid = yvd_test::PlanGrid(4, 4, 10, 10);
    std::vector<fdcellrec *> cells;
    std::vector<double> lengths;
    fdGetSegmentCells(grid.get(), Pt3d(-5, 35), Pt3d(35, 35), cells, lengths);
    EXPECT_EQ(CellIds(cells), std::vector<int>({1, 2, 3, 4}));
    ASSERT_EQ(lengths.size(), 4u);
    EXPECT_NEAR(lengths[0], 10, 1e-12);
    EXPECT_NEAR(lengths[3], 5, 1e-12);
    // Through a corner: two cells, half the length in each.
    fdGetSegmentCells(grid.get(), Pt3d(0, 40), Pt3d(20, 20), cells, lengths);
    EXPECT_EQ(CellIds(cells), std::vector<int>({1, 6}));
    EXPECT_NEAR(lengths[1], std::sqrt(200.0), 1e-9);
    fdGetSegmentCells(grid.get(), Pt3d(12, 12), Pt3d(12, 12), cells, lengths);
    EXPECT_EQ(CellIds(cells), std::vector<int>({10}));
    EXPECT_EQ(lengths, std::vector<double>({0.0}));
}

TEST(fdGridArcCells, AnArcsCellsOnceEachActiveOnlyWhenAsked) {
    auto grid = yvd_test::PlanGrid(4, 4, 10, 10);
    yvd_test::FeatureCoverage coverage;
    const farcrec *arc = coverage.Arc({{5, 35}, {25, 35}, {25, 15}, {5, 35}});
    grid->cells[5]->active = false;
    std::vector<fdcellrec *> cells;
    fdGetArcGridCells(grid.get(), arc, cells, false);
    EXPECT_EQ(CellIds(cells), std::vector<int>({1, 2, 3, 7, 11, 6}));
    cells.clear();
    fdGetArcGridCells(grid.get(), arc, cells, true);
    EXPECT_EQ(CellIds(cells), std::vector<int>({1, 2, 3, 7, 11}));
    // Without a coverage or a GSSHA one there is nothing to take.
    EXPECT_FALSE(fdGetArcCells(cells, nullptr, true));
    EXPECT_TRUE(cells.empty());
}

} // namespace

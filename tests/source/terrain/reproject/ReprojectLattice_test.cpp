#include "source/terrain/reproject/ReprojectLattice.h"

#include "ReprojectFixtures.h"
#include "support/ProjectionRecords.h"

#include <algorithm>
#include <vector>

namespace {

// Enough columns for several tiles on every thread a machine may bring.
const GridLattice kManyUtmCells{
    500000, 500000 + 999 * 100.0, 4000000, 4000000 + 299 * 100.0, 100, 100, 1000, 300};

// Geographic cells of a degree over the whole earth: every converted centre
// lands in one.
const GridLattice kWholeEarth{-179.5, 179.5, -89.5, 89.5, 1, 1, 360, 180};

struct PutCell {
    std::int32_t col, row, targetCol, targetRow;
    Pt3d point;
};

TEST(ConvertLatticeCells, TakenCellsArePutOnceInColumnOrderAsPointByPoint) {
    const zyl::LaCoordinateSystem utm = yvd_test::Global(yvd_test::kUtm12);
    const zyl::LaCoordinateSystem geographic = yvd_test::Geographic();
    // Every seventh cell is left out; the others carry their row as z.
    const auto take = [](std::int32_t a_col, std::int32_t a_row, double &a_z) {
        a_z = a_row;
        return (a_col * kManyUtmCells.numRows + a_row) % 7 != 0;
    };
    std::vector<PutCell> put;
    std::vector<double> progress;
    ASSERT_TRUE(ConvertLatticeCells(
        kManyUtmCells, kWholeEarth, utm, geographic, take,
        [&put](std::int32_t a_col, std::int32_t a_row, std::int32_t a_targetCol,
               std::int32_t a_targetRow, const Pt3d &a_point) {
            put.push_back({a_col, a_row, a_targetCol, a_targetRow, a_point});
        },
        [&progress](double a_fraction) { progress.push_back(a_fraction); }));

    std::size_t next = 0;
    for (std::int32_t col = 0; col < kManyUtmCells.numCols; ++col)
        for (std::int32_t row = 0; row < kManyUtmCells.numRows; ++row) {
            double z = 0;
            if (!take(col, row, z))
                continue;
            ASSERT_LT(next, put.size());
            const PutCell &cell = put[next++];
            ASSERT_EQ(cell.col, col);
            ASSERT_EQ(cell.row, row);
            if (next % 997 != 1 && !(col == kManyUtmCells.numCols - 1 && row == 299))
                continue;
            Pt3d single(kManyUtmCells.xMin + col * kManyUtmCells.dx,
                        kManyUtmCells.yMin + row * kManyUtmCells.dy, row);
            ASSERT_TRUE(LaGetLatlon().ConvertSingleCoord(single, utm, geographic));
            EXPECT_EQ(cell.point.x, single.x) << col << "," << row;
            EXPECT_EQ(cell.point.y, single.y) << col << "," << row;
            EXPECT_EQ(cell.point.z, single.z) << col << "," << row;
            std::int32_t targetCol = -1, targetRow = -1;
            ASSERT_TRUE(kWholeEarth.FindCell(single.x, single.y, targetCol, targetRow));
            EXPECT_EQ(cell.targetCol, targetCol);
            EXPECT_EQ(cell.targetRow, targetRow);
        }
    EXPECT_EQ(next, put.size());
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0);
}

TEST(ConvertLatticeCells, SystemsThatCannotBeCombinedFail) {
    for (const GridLattice &lattice : {kManyUtmCells, GridLattice{0, 10, 0, 10, 10, 10, 2, 2}}) {
        bool anyPut = false;
        EXPECT_FALSE(ConvertLatticeCells(
            lattice, kWholeEarth, yvd_test::LocalSystem(GM_PRJ_UNIT_US_FEET),
            yvd_test::Geographic(), [](std::int32_t, std::int32_t, double &) { return true; },
            [&anyPut](std::int32_t, std::int32_t, std::int32_t, std::int32_t, const Pt3d &) {
                anyPut = true;
            },
            [](double) {}))
            << lattice.numCols;
        EXPECT_FALSE(anyPut);
    }
}

TEST(ConvertLatticeCells, CentresOutsideTheTargetAreNotPut) {
    // Feet to metres over a 4 x 1 lattice 10 feet apart; the target's two
    // cells hold only the first two converted centres.
    const GridLattice source{0, 30, 0, 0, 10, 10, 4, 1};
    const GridLattice target{0, 3.048, 0, 0, 3.048, 3.048, 2, 1};
    std::vector<std::int32_t> putColumns, targetColumns;
    ASSERT_TRUE(ConvertLatticeCells(
        source, target, yvd_test::LocalSystem(GM_PRJ_UNIT_US_FEET),
        yvd_test::LocalSystem(GM_PRJ_UNIT_METERS),
        [](std::int32_t, std::int32_t, double &) { return true; },
        [&](std::int32_t a_col, std::int32_t, std::int32_t a_targetCol, std::int32_t,
            const Pt3d &) {
            putColumns.push_back(a_col);
            targetColumns.push_back(a_targetCol);
        },
        [](double) {}));
    EXPECT_EQ(putColumns, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(targetColumns, (std::vector<std::int32_t>{0, 1}));
}

} // namespace

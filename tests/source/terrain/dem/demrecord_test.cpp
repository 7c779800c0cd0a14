#include "source/terrain/dem/demrecord.h"

#include "shared/view/vwViewTransform.h"
#include "shared/view/vwWindowToWorld.h"

#include <gtest/gtest.h>

using zyl::dem::DemCursorHit;
using zyl::dem::demrecord;

namespace {

// 4 columns, 3 rows of spacing 10 with centres from (0, 0).
demrecord MakeDem() { return demrecord(3, 4, 30, 0, 20, 0, 10, 10, "test", false); }

} // namespace

TEST(demrecord, NewRecordHasInactiveZeroCellsAndNoOptionalArrays) {
    demrecord dem(2, 3, 20, 0, 10, 0, 10, 10, "d", false);
    ASSERT_EQ(dem.cells.Values().size(), 6u);
    for (const auto &cell : dem.cells.Values()) {
        EXPECT_EQ(cell.elevation, 0);
        EXPECT_EQ(cell.flags, 0);
    }
    EXPECT_TRUE(dem.IsVisible());
    EXPECT_EQ(dem.GetId(), -1);
    EXPECT_FALSE(dem.HasCellData());
    EXPECT_FALSE(dem.HasNormals());
    EXPECT_EQ(dem.GetNormalCode(0, 0), -1);
    EXPECT_TRUE(dem.savedElevations.empty());
    EXPECT_NE(dem.GetCoordSys(), nullptr);

    demrecord withData(2, 3, 20, 0, 10, 0, 10, 10, "d", true);
    ASSERT_TRUE(withData.HasCellData());
    EXPECT_EQ(withData.cellData[2][1].basinId, -1);
}

TEST(demrecord, CellsAreColumnMajor) {
    demrecord dem = MakeDem();
    dem.cells[2][1].SetElevation(7);
    EXPECT_EQ(dem.cells.Values()[2 * 3 + 1].elevation, 7);
    EXPECT_TRUE(dem.cells[2][1].IsActive());
}

TEST(demrecord, CellAtRoundsToNearestCentre) {
    demrecord dem = MakeDem();
    dem.cells[3][0].SetElevation(1);
    struct Case {
        double x, y;
        int col, row;
        bool noData;
    } cases[] = {
        {25, 0, 3, 0, false},                            // half-way between columns 2 and 3 goes up
        {24.9, 0, 2, 0, true},                           // nearer column 2, which is inactive
        {34.999, 0, 3, 0, false},  {35, 0, -1, 0, true}, // outer edge of the last column
        {-5.0001, 0, -1, 0, true}, {-5, 0, 0, 0, true},
    };
    for (const Case &c : cases) {
        const auto hit = dem.CellAt(c.x, c.y);
        EXPECT_EQ(hit.col, c.col) << c.x;
        EXPECT_EQ(hit.row, c.row) << c.x;
        EXPECT_EQ(hit.noData, c.noData) << c.x;
    }
}

TEST(demrecord, CellUnderCursorGoesThroughTheView) {
    demrecord dem = MakeDem();
    dem.cells[2][1].SetElevation(1);
    EXPECT_EQ(dem.CellUnderCursor().cell.col, -1) << "no view: no point under the cursor";
    // A view of two pixels per unit with its y axis pointing down from 40.
    vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
        world = Pt3d(window.x / 2.0, (80 - window.y) / 2.0, 0);
        return true;
    });
    vwCurrentView().cursor = Pt2i(42, 58);
    const DemCursorHit hit = dem.CellUnderCursor();
    EXPECT_EQ(hit.x, 21);
    EXPECT_EQ(hit.y, 11);
    EXPECT_EQ(hit.cell.col, 2);
    EXPECT_EQ(hit.cell.row, 1);
    EXPECT_FALSE(hit.cell.noData);
    vwSetWindowToWorldConverter(nullptr);
    vwCurrentView() = {};
}

TEST(demrecord, CellCornerValues) {
    demrecord dem = MakeDem();
    EXPECT_EQ(dem.CellCornerValues(1, 1, 10, 10), 0) << "all corners missing";
    dem.cells[1][1].SetElevation(10);
    dem.cells[2][1].SetElevation(20);
    dem.cells[1][2].SetElevation(30);
    dem.cells[2][2].SetElevation(40);
    EXPECT_DOUBLE_EQ(dem.CellCornerValues(1, 1, 10, 10), 10);
    EXPECT_DOUBLE_EQ(dem.CellCornerValues(1, 1, 15, 15), 25);
    // The left half of a cell is extrapolated from its right neighbour.
    EXPECT_DOUBLE_EQ(dem.CellCornerValues(1, 1, 5, 10), 5);
    // A NODATA right neighbour takes the cell's value.
    dem.cells[2][1].flags = 0;
    EXPECT_DOUBLE_EQ(dem.CellCornerValues(1, 1, 15, 10), 10);
    // Both lower corners missing: they take the upper ones.
    dem.cells[1][1].flags = 0;
    EXPECT_DOUBLE_EQ(dem.CellCornerValues(1, 1, 15, 10), 35);
    // At the last column the right neighbours are outside the grid.
    dem.cells[3][2].SetElevation(50);
    EXPECT_DOUBLE_EQ(dem.CellCornerValues(3, 2, 33, 20), 50);
}

TEST(demrecord, CellAtEdgePointShiftsOneUnit) {
    demrecord dem = MakeDem();
    dem.cells[1][0].SetElevation(1);
    // x = 5 is the edge between columns 0 and 1; column 0 is NODATA, so the
    // point one unit to the right is taken.
    auto edge = dem.CellAtEdgePoint(5, 0);
    EXPECT_TRUE(edge.onEdge);
    EXPECT_EQ(edge.cell.col, 1);
    EXPECT_FALSE(edge.cell.noData);
    edge = dem.CellAtEdgePoint(12, 2);
    EXPECT_FALSE(edge.onEdge);
    EXPECT_EQ(edge.cell.col, -1);
}

TEST(demrecord, ClearCellFlagsKeepsOtherBits) {
    demrecord dem = MakeDem();
    dem.cells[0][0].flags = 1 | 4 | 32;
    dem.ClearCellFlags(4 | 32);
    EXPECT_EQ(dem.cells[0][0].flags, 1);
}

TEST(demrecord, IsGeographicExtent) {
    demrecord utm(2, 2, 500010, 500000, 4000010, 4000000, 10, 10, "u", false);
    EXPECT_FALSE(utm.IsGeographicExtent());
    demrecord geographic(2, 2, -100, -101, 41, 40, 1, 1, "g", false);
    EXPECT_TRUE(geographic.IsGeographicExtent());
}

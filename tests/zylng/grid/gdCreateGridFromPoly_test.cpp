#include "zylng/grid/gdCreateGridFromPoly.h"

#include "zylng/ugrid/UGridUtils.h"

#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace zyl;

namespace {

class RecordingObserver : public Observer {
  public:
    void ReportProgress(double a_fraction) override { progress.push_back(a_fraction); }
    void BeginOperation(const std::string &a_text) override { operations.push_back(a_text); }
    std::vector<double> progress;
    std::vector<std::string> operations;
};

// Active cells per row, from the top.
std::vector<int> ActivePerRow(const GdGrid &a_grid) {
    const auto geom = a_grid.GetGeometry();
    const int rows = int(geom->GetSteps(2).size()) - 1;
    std::vector<int> perRow(rows, 0);
    std::vector<std::vector<int>> cells;
    std::vector<Pt3d> points;
    ugGetPoints(a_grid.GetUGrid(), points);
    ugGetCellsPointIndexes(a_grid.GetUGrid(), cells);
    for (const std::vector<int> &cell : cells) {
        double y = 0;
        for (int p : cell)
            y += points[p].y / cell.size();
        const Pt3d local = geom->WorldToLocal({0, y, 0});
        ++perRow[rows - 1 - geom->FindStepIndex(2, local.y)];
    }
    return perRow;
}

} // namespace

TEST(gdCreateGridFromPoly, ExtentOfWholeCellsGetsHalfACellMargin) {
    const auto grid =
        gdCreateGridFromPoly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 10, 10, 0, nullptr);
    const auto geom = grid->GetGeometry();
    const std::vector<double> &xs = geom->GetSteps(1);
    ASSERT_EQ(xs.size(), 12u);
    EXPECT_DOUBLE_EQ(xs.front(), -5);
    EXPECT_DOUBLE_EQ(xs.back(), 105);
    EXPECT_EQ(geom->GetSteps(2).size(), 12u);
    EXPECT_EQ(geom->GetNumCells(), 121);
}

TEST(gdCreateGridFromPoly, SquareMakesEveryCellActiveWithSharedCorners) {
    const auto grid =
        gdCreateGridFromPoly({{5, 5}, {95, 5}, {95, 95}, {5, 95}}, 10, 10, 0, nullptr);
    const auto geom = grid->GetGeometry();
    EXPECT_EQ(geom->GetOrigin().x, 5);
    EXPECT_EQ(geom->GetOrigin().y, 5);
    EXPECT_EQ(geom->GetSteps(1).size(), 11u);
    EXPECT_DOUBLE_EQ(geom->GetSteps(1).back(), 95);
    vtkUnstructuredGrid *ugrid = grid->GetUGrid();
    EXPECT_EQ(ugrid->GetNumberOfPoints(), 121);
    EXPECT_EQ(ugrid->GetNumberOfCells(), 100);
    double bounds[6];
    ugrid->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds[0], 0);
    EXPECT_DOUBLE_EQ(bounds[1], 100);
    EXPECT_DOUBLE_EQ(bounds[2], 0);
    EXPECT_DOUBLE_EQ(bounds[3], 100);
    // Cell 0 is the top-left one, corners counter-clockwise from its top left.
    std::vector<Pt3d> corners;
    ugGetCellPoints(ugrid, 0, corners);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_DOUBLE_EQ(corners[0].x, 0);
    EXPECT_DOUBLE_EQ(corners[0].y, 100);
    EXPECT_DOUBLE_EQ(corners[1].y, 90);
    EXPECT_DOUBLE_EQ(corners[2].x, 10);
}

TEST(gdCreateGridFromPoly, ExtentBeyondWholeCellsAddsACell) {
    const auto grid =
        gdCreateGridFromPoly({{0, 0}, {95, 0}, {95, 95}, {0, 95}}, 10, 10, 0, nullptr);
    const auto geom = grid->GetGeometry();
    EXPECT_EQ(geom->GetSteps(1).size(), 12u);
    EXPECT_DOUBLE_EQ(geom->GetSteps(1).back(), 105);
    EXPECT_DOUBLE_EQ(geom->GetSteps(2).front(), -5);
}

TEST(gdCreateGridFromPoly, DiamondTouchesCellsOnItsEdges) {
    auto observer = std::make_shared<RecordingObserver>();
    const auto grid =
        gdCreateGridFromPoly({{0, 50}, {50, 100}, {100, 50}, {50, 0}}, 10, 10, 0, observer);
    const auto geom = grid->GetGeometry();
    EXPECT_EQ(geom->GetOrigin().x, 0);
    EXPECT_EQ(geom->GetOrigin().y, 0);
    EXPECT_EQ(geom->GetNumCells(), 121);
    EXPECT_EQ(grid->GetUGrid()->GetNumberOfCells(), 81);
    EXPECT_EQ(grid->GetUGrid()->GetNumberOfPoints(), 104);
    EXPECT_EQ(ActivePerRow(*grid), (std::vector<int>{3, 5, 7, 9, 11, 11, 11, 9, 7, 5, 3}));
    ASSERT_GE(observer->operations.size(), 1u);
    EXPECT_EQ(observer->operations[0], "Finding Polygon Cells...");
    // The cell stage ends at 1 before the grid is filled.
    const auto one = std::find(observer->progress.begin(), observer->progress.end(), 1.0);
    EXPECT_NE(one, observer->progress.end());
    EXPECT_EQ(observer->progress.front(), 0.0);
}

TEST(gdCreateGridFromPoly, RotatedSquareKeepsItsOriginAndTurnsItsCorners) {
    const auto grid =
        gdCreateGridFromPoly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 10, 10, 90, nullptr);
    const auto geom = grid->GetGeometry();
    EXPECT_EQ(geom->GetOrigin().x, 0);
    EXPECT_EQ(geom->GetOrigin().y, 0);
    EXPECT_NEAR(geom->GetSteps(1).front(), -5, 1e-9);
    EXPECT_NEAR(geom->GetSteps(1).back(), 105, 1e-9);
    EXPECT_NEAR(geom->GetSteps(2).front(), -105, 1e-9);
    EXPECT_NEAR(geom->GetSteps(2).back(), 5, 1e-9);
    const Pt3d corner = geom->LocalToWorld({-5, -105, 0});
    EXPECT_NEAR(corner.x, 105, 1e-9);
    EXPECT_NEAR(corner.y, -5, 1e-9);
    EXPECT_EQ(grid->GetUGrid()->GetNumberOfCells(), 121);
}

TEST(gdCreateGridFromPoly, SmallPolygonInsideOneCellLeavesItInactive) {
    const auto grid = gdCreateGridFromPoly({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 10, 10, 0, nullptr);
    EXPECT_EQ(grid->GetGeometry()->GetNumCells(), 4); // 2 by 2 cells, the polygon in one
    EXPECT_EQ(grid->GetUGrid()->GetNumberOfCells(), 0);
}

TEST(gdCreateGridFromPoly, CellCrossedByAnEdgeWithNoCornerInsideIsActive) {
    // A thin sliver through the middle of the grid: no cell corner lies in
    // it, but it crosses cells.
    const auto grid =
        gdCreateGridFromPoly({{0, 0}, {100, 51}, {100, 51.5}, {0, 0.5}}, 10, 10, 0, nullptr);
    const auto geom = grid->GetGeometry();
    EXPECT_GT(grid->GetUGrid()->GetNumberOfCells(), 10);
    EXPECT_LT(grid->GetUGrid()->GetNumberOfCells(), geom->GetNumCells());
}

TEST(gdCreateGridFromPoly, RefusesBadCellSizesAndHugeGrids) {
    const std::vector<Pt3d> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (double size : {0.0, -1.0, std::nan("")})
        EXPECT_THROW(gdCreateGridFromPoly(square, size, 10, 0, nullptr), std::runtime_error);
    EXPECT_THROW(gdCreateGridFromPoly(square, 10, 0, 0, nullptr), std::runtime_error);
    EXPECT_THROW(gdCreateGridFromPoly(square, 1e-6, 1e-6, 0, nullptr), std::runtime_error);
}

TEST(gdCreateGridFromPoly, EmptyPolygonGivesAGridWithoutCells) {
    const auto grid = gdCreateGridFromPoly({}, 10, 10, 0, nullptr);
    EXPECT_EQ(grid->GetGeometry()->GetNumCells(), 0);
    EXPECT_EQ(grid->GetUGrid()->GetNumberOfCells(), 0);
}

#include "zylng/grid/gdCreateGridFromPoly.h"

#include "zylng/geometry/gmPointInPolygon.h"
#include "zylng/geometry/gmSegmentIntersection.h"
#include "zylng/ugrid/UGridUtils.h"

#include <vtkCellData.h>
#include <vtkIdTypeArray.h>
#include <vtkPointData.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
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
    ugGetPointLocations(a_grid.GetUGrid(), points);
    ugGetAllCellPointIdxs(a_grid.GetUGrid(), cells);
    for (const std::vector<int> &cell : cells) {
        double y = 0;
        for (int p : cell)
            y += points[p].y / cell.size();
        const Pt3d local = geom->WorldToLocal({0, y, 0});
        ++perRow[rows - 1 - geom->FindStepIndex(2, local.y)];
    }
    return perRow;
}

// The plain rule cell by cell over every polygon edge, with the points kept in
// a table ordered by id: what the grid's points and cells must be.
void PlainGridFromPoly(const std::vector<Pt3d> &a_poly, const GridGeometry &a_geom,
                       std::vector<Pt3d> &a_points, std::vector<std::vector<int>> &a_cells) {
    const int cols = int(a_geom.GetSteps(1).size()) - 1;
    const int rows = int(a_geom.GetSteps(2).size()) - 1;
    const size_t n = a_poly.size();
    std::map<int, Pt3d> table;
    std::vector<std::array<int, 4>> active;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            const int ij[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            Pt3d corner[4];
            std::array<int, 4> ids;
            bool touches = false;
            for (int k = 0; k < 4; ++k) {
                const auto [ci, cj] = ij[k];
                corner[k] =
                    a_geom.LocalToWorld({a_geom.GetPointX(ci, cj), a_geom.GetPointY(ci, cj), 0.0});
                ids[k] = cj + (cols + 1) * (ci - 1);
                touches = touches || gmPointInPolygon2D(a_poly.data(), n, corner[k]) >= 0;
            }
            for (int k = 0; k < 4 && !touches; ++k)
                for (size_t p = 0; p < n && !touches; ++p)
                    touches = gmSegmentsIntersect(corner[k], corner[(k + 1) % 4], a_poly[p],
                                                  a_poly[(p + 1) % n]);
            if (!touches)
                continue;
            for (int k = 0; k < 4; ++k)
                table.emplace(ids[k], corner[k]);
            active.push_back(ids);
        }
    std::map<int, int> position;
    a_points.clear();
    for (const auto &[id, location] : table) {
        position[id] = int(a_points.size());
        a_points.push_back(location);
    }
    a_cells.clear();
    for (const std::array<int, 4> &ids : active)
        a_cells.push_back({position[ids[0]], position[ids[1]], position[ids[2]], position[ids[3]]});
}

// Random star-shaped rings around (40, 30); on a lattice of half the cell size
// their vertices fall on cell corners and their edges along grid lines.
std::vector<Pt3d> StarPolygon(std::mt19937 &a_random, int a_vertices, double a_lattice) {
    std::uniform_real_distribution<double> radius(8.0, 45.0);
    std::vector<Pt3d> ring;
    for (int k = 0; k < a_vertices; ++k) {
        const double angle = 2.0 * M_PI * k / a_vertices, r = radius(a_random);
        Pt3d p(40.0 + r * std::cos(angle), 30.0 + r * std::sin(angle), 0.0);
        if (a_lattice > 0) {
            p.x = std::round(p.x / a_lattice) * a_lattice;
            p.y = std::round(p.y / a_lattice) * a_lattice;
        }
        ring.push_back(p);
    }
    return ring;
}

} // namespace

TEST(gdCreateGridFromPoly, MatchesThePlainRuleCellByCell) {
    std::mt19937 random(17);
    const std::vector<std::vector<Pt3d>> polygons = {StarPolygon(random, 60, 0.0),
                                                     StarPolygon(random, 25, 5.0),
                                                     StarPolygon(random, 12, 5.0),
                                                     {{0, 50}, {50, 100}, {100, 50}, {50, 0}}};
    for (const std::vector<Pt3d> &polygon : polygons)
        for (double angle : {0.0, 27.0, -90.0}) {
            SCOPED_TRACE(testing::Message() << polygon.size() << " vertices, angle " << angle);
            const auto grid = gdCreateGridFromPoly(polygon, 10, 10, angle, nullptr);
            std::vector<Pt3d> expectedPoints, points;
            std::vector<std::vector<int>> expectedCells, cells;
            PlainGridFromPoly(polygon, *grid->GetGeometry(), expectedPoints, expectedCells);
            vtkUnstructuredGrid *ugrid = grid->GetUGrid();
            ugGetPointLocations(ugrid, points);
            ugGetAllCellPointIdxs(ugrid, cells);
            ASSERT_EQ(points.size(), expectedPoints.size());
            for (size_t k = 0; k < points.size(); ++k)
                EXPECT_TRUE(points[k] == expectedPoints[k]) << "point " << k;
            EXPECT_EQ(cells, expectedCells);
            EXPECT_NE(ugrid->GetCellLinks(), nullptr);
            const std::pair<vtkDataSetAttributes *, vtkIdType> numbered[] = {
                {ugrid->GetPointData(), ugrid->GetNumberOfPoints()},
                {ugrid->GetCellData(), ugrid->GetNumberOfCells()}};
            for (const auto &[data, count] : numbered) {
                auto *index = vtkIdTypeArray::SafeDownCast(data->GetArray("ZYL:Index"));
                ASSERT_NE(index, nullptr);
                ASSERT_EQ(index->GetNumberOfValues(), count);
                for (vtkIdType k = 0; k < count; ++k)
                    ASSERT_EQ(index->GetValue(k), k);
            }
        }
}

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
    ugGetCellPointLocations(ugrid, 0, corners);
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

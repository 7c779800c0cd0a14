#include "zylng/grid/GdGrid.h"
#include "zylng/grid/GridGeometry.h"

#include <boost/make_shared.hpp>

#include <vtkUnstructuredGrid.h>

#include <gtest/gtest.h>

using namespace zyl;

namespace {

void ExpectNear(const Pt3d &a_actual, const Pt3d &a_expected, double a_tol) {
    EXPECT_NEAR(a_actual.x, a_expected.x, a_tol);
    EXPECT_NEAR(a_actual.y, a_expected.y, a_tol);
    EXPECT_NEAR(a_actual.z, a_expected.z, a_tol);
}

GridGeometry PolygonGridGeometry(int a_numbering) {
    GridGeometry g;
    g.SetOrientation(-2, 1, -3);
    g.SetSteps(1, {0, 10, 20});
    g.SetSteps(2, {0, 10, 20, 30});
    g.numbering = a_numbering;
    return g;
}

} // namespace

TEST(GridGeometry, NewGeometryIsEmptyAndUnturned) {
    const GridGeometry g;
    EXPECT_EQ(g.GetNumCells(), 0);
    ExpectNear(g.LocalToWorld({3, -4, 5}), {3, -4, 5}, 0);
    int i, j, k;
    g.GetOrientation(i, j, k);
    EXPECT_EQ(i * 100 + j * 10 + k, 111);
    EXPECT_EQ(g.GetNumbering(), 0);
}

TEST(GridGeometry, TurnedAndShiftedTransformsGoBothWays) {
    GridGeometry g;
    g.SetOrigin({10, 20, 0});
    g.SetAngle(90);
    ExpectNear(g.LocalToWorld({1, 0, 0}), {10, 21, 0}, 1e-12);
    ExpectNear(g.LocalToWorld({0, 1, 0}), {9, 20, 0}, 1e-12);
    ExpectNear(g.WorldToLocal({10, 21, 0}), {1, 0, 0}, 1e-12);
    ExpectNear(g.WorldToLocal({9, 20, 0}), {0, 1, 0}, 1e-12);
}

TEST(GridGeometry, FindStepIndexPutsInnerLinesInTheIntervalBelow) {
    GridGeometry g;
    g.SetSteps(1, {0, 10, 20});
    for (int code : {1, -1}) {
        EXPECT_EQ(g.FindStepIndex(code, 0), 0);
        EXPECT_EQ(g.FindStepIndex(code, 10), 0);
        EXPECT_EQ(g.FindStepIndex(code, 15), 1);
        EXPECT_EQ(g.FindStepIndex(code, 20), 1);
        EXPECT_EQ(g.FindStepIndex(code, -0.1), -1);
        EXPECT_EQ(g.FindStepIndex(code, 20.1), -1);
    }
    EXPECT_EQ(g.FindStepIndex(2, 0), -1); // no Y steps
    g.SetSteps(1, {5});
    EXPECT_EQ(g.FindStepIndex(1, 5), 0);
}

TEST(GridGeometry, RowsCountDownFromTheTop) {
    const GridGeometry g = PolygonGridGeometry(0);
    EXPECT_EQ(g.GetNumCells(), 6);
    EXPECT_EQ(g.GetPointY(1, 1), 30);
    EXPECT_EQ(g.GetPointY(4, 1), 0);
    EXPECT_EQ(g.GetPointX(1, 1), 0);
    EXPECT_EQ(g.GetPointX(1, 3), 20);
    EXPECT_EQ(g.CellIdFromIJ(1, 1), 1);
    EXPECT_EQ(g.CellIdFromIJ(2, 1), 3);
    EXPECT_EQ(g.CellIdFromIJ(4, 1), -1);
    ExpectNear(g.GetCellCenterLocal(1), {5, 25, 0}, 0);
    int i = 0, j = 0, k = 77;
    g.StepIndexesToIjk(0, 0, -1, i, j, k);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(j, 1);
    EXPECT_EQ(k, 77);
}

TEST(GridGeometry, IndexesFromIdsFollowTheNumbering) {
    struct Case {
        int numbering, i, j;
    } cases[] = {{0, 2, 2}, {1, 1, 2}, {2, 0, 0}};
    for (const Case &c : cases) {
        const GridGeometry g = PolygonGridGeometry(c.numbering);
        EXPECT_EQ(g.IFromCellId(4), c.i) << c.numbering;
        EXPECT_EQ(g.JFromCellId(4), c.j) << c.numbering;
    }
}

TEST(GridGeometry, TwoDimensionalCellCount) {
    GridGeometry g;
    g.SetSteps(1, {0, 1, 2});
    g.SetSteps(2, {0, 1, 2, 3});
    EXPECT_EQ(g.GetNumCells(), 6);
    g.SetSteps(2, {});
    EXPECT_EQ(g.GetNumCells(), 0);
    g.SetSteps(2, {0, 1, 2, 3});
    g.twoD = false;
    EXPECT_EQ(g.GetNumCells(), 0); // no Z steps
    g.SetSteps(3, {0, 1, 2});
    EXPECT_EQ(g.GetNumCells(), 12);
}

TEST(GdGrid, SharesItsGeometryAndOwnsAnEmptyUGrid) {
    auto geometry = boost::make_shared<GridGeometry>();
    const GdGrid grid(geometry);
    EXPECT_EQ(geometry.use_count(), 2);
    {
        const boost::shared_ptr<GridGeometry> copy = grid.GetGeometry();
        EXPECT_EQ(copy.get(), geometry.get());
        EXPECT_EQ(geometry.use_count(), 3);
    }
    ASSERT_NE(grid.GetUGrid(), nullptr);
    EXPECT_EQ(grid.GetUGrid()->GetNumberOfCells(), 0);
}

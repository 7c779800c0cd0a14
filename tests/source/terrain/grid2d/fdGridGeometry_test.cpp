#include "source/terrain/grid2d/fdGridGeometry.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridParams.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

class CurrentPlanGrid : public ::testing::Test {
  protected:
    void SetUp() override { fdCurrentGrid = grid.get(); }
    void TearDown() override { fdCurrentGrid = nullptr; }
    // 3 columns by 2 rows of 10 by 10, rows from the top.
    std::unique_ptr<fdgridrecord> grid = yvd_test::PlanGrid(3, 2, 10, 10);
};

TEST_F(CurrentPlanGrid, NumbersCellsAndNodesRowByRowFromTheTopLeft) {
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(grid.get(), cells, nodes);
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(nodes, 12);
    EXPECT_EQ(fdCellIndex(grid.get(), 2, 3, grid->jaxis), 6);
    EXPECT_EQ(fdNodeIndex(grid.get(), 3, 4, grid->jaxis), 12);
    EXPECT_EQ(fdCellIndex(grid.get(), 2, 3, 7), 10);
    EXPECT_EQ(fdGetCellCornerNodes(grid.get(), 1), (std::vector<int>{1, 5, 6, 2}));
    EXPECT_EQ(fdGetCellCornerNodesOriented(grid.get(), *grid->cells[0]),
              (std::array<int, 4>{1, 5, 6, 2}));
    grid->kaxis = 3;
    EXPECT_EQ(fdGetCellCornerNodesOriented(grid.get(), *grid->cells[0]),
              (std::array<int, 4>{2, 6, 5, 1}));
    EXPECT_EQ(fdGetCell(grid.get(), 2, 3), grid->cells[5]);
    EXPECT_EQ(fdGetNode(grid.get(), 3, 4), grid->nodes[11]);
    for (const auto &[i, j] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 4}})
        EXPECT_EQ(fdGetCell(grid.get(), i, j), nullptr) << i << ", " << j;
    // Corner, edge and interior nodes.
    EXPECT_EQ(fdGetNodeCells(grid.get(), 1), (std::vector<int>{1}));
    EXPECT_EQ(fdGetNodeCells(grid.get(), 2), (std::vector<int>{2, 1}));
    EXPECT_EQ(fdGetNodeCells(grid.get(), 6), (std::vector<int>{5, 4, 2, 1}));
}

TEST_F(CurrentPlanGrid, LocationsComeFromTheEdgesTopRowFirst) {
    EXPECT_EQ(fdGetNodeLocation(grid.get(), 1), Pt3d(0, 20, 0));
    EXPECT_EQ(fdGetNodeLocation(grid.get(), 12), Pt3d(30, 0, 0));
    grid->cells[5]->value = 4;
    EXPECT_EQ(fdGetCellCenter(grid.get(), 6), Pt3d(25, 5, 4));
    grid->cells[5]->active = false;
    grid->defaultelev = -1;
    EXPECT_EQ(fdGetCellCenter(grid.get(), 6), Pt3d(25, 5, -1));
    EXPECT_EQ(fdGetCellCenterFromEdges(grid.get(), 2, 3), Pt3d(25, 5, 0));
    EXPECT_EQ(fdGetCellLowCorner(grid.get(), grid->cells[0]), Pt3d(0, 10, 0));
    EXPECT_EQ(fdGetCellHighCorner(grid.get(), grid->cells[0]), Pt3d(10, 20, 0));
    EXPECT_EQ(fdGetCellLowCorner(grid.get(), nullptr), Pt3d(FLT_MAX, FLT_MAX, 0));
}

TEST_F(CurrentPlanGrid, FindsTheCellWithinTheTolerance) {
    struct Case {
        double x, y;
        int i, j;
    };
    for (const Case &c :
         {Case{1, 19, 1, 1}, Case{10, 15, 1, 1}, Case{10.5, 15, 1, 2}, Case{-5e-7, 5, 2, 1},
          Case{30 + 5e-7, 20, 1, 3}, Case{-2e-6, 5, -1, -1}, Case{15, 20 + 2e-6, -1, -1}}) {
        int i = -1;
        int j = -1;
        EXPECT_EQ(fdFindCellIJ(grid.get(), Pt3d(c.x, c.y, 0), i, j), c.i != -1)
            << c.x << "," << c.y;
        if (c.i != -1) {
            EXPECT_EQ(std::pair(i, j), std::pair(c.i, c.j)) << c.x << "," << c.y;
        }
    }
    EXPECT_EQ(fdFindCell(grid.get(), 25, 5), grid->cells[5]);
    EXPECT_EQ(fdFindCell(nullptr, 25, 5), nullptr);
}

TEST_F(CurrentPlanGrid, NearestNodeTiesToTheSmallerEdge) {
    EXPECT_EQ(fdFindNearestNode(Pt3d(5, 20, 0)), grid->nodes[0]);
    EXPECT_EQ(fdFindNearestNode(Pt3d(6, 1, 0)), grid->nodes[9]);
    EXPECT_EQ(fdFindNearestNode(Pt3d(31, 1, 0)), nullptr);
}

TEST_F(CurrentPlanGrid, NeighboursStopAtTheBorder) {
    EXPECT_EQ(fdGetNodeNeighbours(grid.get(), 1), (std::array<int, 6>{2, -1, -1, 5, -1, -1}));
    EXPECT_EQ(fdGetNodeNeighbours(grid.get(), 6), (std::array<int, 6>{7, 5, 2, 10, -1, -1}));
    EXPECT_EQ(fdGetNeighbourCell(grid.get(), grid->cells[0], 0), grid->cells[3]);
    EXPECT_EQ(fdGetNeighbourCell(grid.get(), grid->cells[0], 1), nullptr);
    EXPECT_EQ(fdGetNeighbourNode(grid.get(), grid->nodes[11], 2), nullptr);
    EXPECT_EQ(fdGetNeighbourNode(grid.get(), grid->nodes[11], 3), grid->nodes[10]);
    int ai = 0, aj = 0, bi = 0, bj = 0;
    // The edge between nodes (1, 2) and (1, 3) is on the top border.
    fdGetEdgeCells(grid.get(), *grid->nodes[1], *grid->nodes[2], ai, aj, bi, bj);
    EXPECT_EQ(std::vector<int>({ai, aj, bi, bj}), std::vector<int>({-1, 2, 1, 2}));
    fdGetEdgeCells(grid.get(), *grid->nodes[5], *grid->nodes[9], ai, aj, bi, bj);
    EXPECT_EQ(std::vector<int>({ai, aj, bi, bj}), std::vector<int>({2, 1, 2, 2}));
    fdGetEdgeCells(grid.get(), *grid->nodes[0], *grid->nodes[5], ai, aj, bi, bj);
    EXPECT_EQ(std::vector<int>({ai, aj, bi, bj}), std::vector<int>({-1, -1, -1, -1}));
}

TEST_F(CurrentPlanGrid, SelectedValueRange) {
    double min = 0;
    double max = 0;
    EXPECT_FALSE(fdGetSelectedValueRange(min, max));
    EXPECT_EQ(min, DBL_MAX);
    EXPECT_EQ(max, -DBL_MAX);
    grid->cells[1]->selected = grid->cells[4]->selected = true;
    grid->cells[1]->value = 7;
    grid->cells[4]->value = -2;
    grid->nodes[0]->selected = true;
    grid->nodes[0]->value = 100;
    EXPECT_TRUE(fdGetSelectedValueRange(min, max));
    EXPECT_EQ(std::pair(min, max), std::pair(-2.0, 7.0));
    grid->type = 0;
    EXPECT_TRUE(fdGetSelectedValueRange(min, max));
    EXPECT_EQ(std::pair(min, max), std::pair(100.0, 100.0));
}

TEST_F(CurrentPlanGrid, OrientationCodesRoundTripTheEightPlanPairs) {
    int handedness = 0, corner = 0, direction = 0;
    fdGetGridOrientationCodes(handedness, corner, direction);
    EXPECT_EQ(std::vector<int>({handedness, corner, direction}), std::vector<int>({0, 4, -2}));
    for (const auto &[i, j] :
         {std::pair{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}) {
        grid->iaxis = i;
        grid->jaxis = j;
        fdGetGridOrientationCodes(handedness, corner, direction);
        fdgridparams params;
        fdSetOrientationFromCodes(handedness, direction, params);
        EXPECT_EQ(std::pair(params.iAxis, params.jAxis), std::pair(i, j));
    }
}

// Rows along +x and columns along +y: 3 rows of 2 cells; every cell is read
// within the grid's own counts.
TEST(fdGridGeometry, AnotherOrientationReadsWithinItsCells) {
    auto grid = yvd_test::PlanGrid(3, 2, 10, 5, 1, 2);
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid.get(), first, second);
    EXPECT_EQ(std::pair(first, second), std::pair(3, 2));
    EXPECT_EQ(fdGetCell(grid.get(), 3, 2), grid->cells[5]);
    EXPECT_EQ(fdGetCell(grid.get(), 1, 3), nullptr);
    int i = -1;
    int j = -1;
    ASSERT_TRUE(fdFindCellIJ(grid.get(), Pt3d(25, 2, 0), i, j));
    EXPECT_EQ(std::pair(i, j), std::pair(3, 1));
    EXPECT_EQ(fdGetCellCenter(grid.get(), fdCellIndex(grid.get(), 3, 1, grid->jaxis)),
              Pt3d(25, 2.5, 0));
    // A pair that is no plan pair leaves the outputs.
    grid->jaxis = 1;
    first = second = -7;
    fdGetPlanDimensions(grid.get(), first, second);
    EXPECT_EQ(std::pair(first, second), std::pair(-7, -7));
}

} // namespace

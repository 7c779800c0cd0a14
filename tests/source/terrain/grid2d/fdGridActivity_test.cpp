#include "source/terrain/grid2d/fdGridActivity.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/Main/vwEnterPolygon.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "support/FeatureCoverage.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

namespace {

// The current 4 x 4 grid of cells 10 wide over 0 ... 40, all inactive.
class ActivityGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        fdCurrentGrid = grid.get();
        fdInactivateAll();
    }
    void TearDown() override {
        fdCurrentGrid = nullptr;
        vwSetPolygonEntry(nullptr);
        vwSetWindowToWorldConverter(nullptr);
        dpClearDisplayFlags();
    }
    template <class Records> static std::vector<int> ActiveIds(const Records &records) {
        std::vector<int> ids;
        for (const auto *record : records)
            if (record->active)
                ids.push_back(record->id);
        return ids;
    }
    std::vector<int> ActiveCells() const { return ActiveIds(grid->cells); }
    std::vector<int> ActiveNodes() const { return ActiveIds(grid->nodes); }
    std::unique_ptr<fdgridrecord> grid = yvd_test::PlanGrid(4, 4, 10, 10);
};

TEST_F(ActivityGrid, CentresOnTheBoundaryCountOnlyForCoveragePolygons) {
    // Centres at 5, 15, 25, 35; the square's sides pass through centres.
    const std::vector<Pt3d> square = {{5, 5}, {25, 5}, {25, 25}, {5, 25}, {5, 5}};
    fdActivateInsidePolygon(square);
    EXPECT_EQ(ActiveCells(), std::vector<int>({10}));

    yvd_test::FeatureCoverage coverage;
    coverage.Arc(square);
    feBuildPolysFromSelectedArcs(true, coverage.get());
    fdInactivateAll();
    fdActivateInsideBoundary(coverage.Polys().at(1));
    EXPECT_EQ(ActiveCells(), std::vector<int>({5, 6, 7, 9, 10, 11, 13, 14, 15}));
}

TEST_F(ActivityGrid, CellsInAHoleAreLeftAsTheyWere) {
    yvd_test::FeatureCoverage coverage;
    coverage.Arc({{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}});
    coverage.Arc({{12, 12}, {12, 28}, {28, 28}, {28, 12}, {12, 12}});
    feBuildPolysFromSelectedArcs(true, coverage.get());
    grid->cells[9]->active = false;
    grid->cells[5]->active = true;
    const std::vector<fpolyrec *> ring = {coverage.Polys().at(1)};
    fdActivateInsideWatershed(&ring);
    std::vector<int> expected;
    for (int id = 1; id <= 16; ++id)
        if (id != 7 && id != 10 && id != 11)
            expected.push_back(id);
    EXPECT_EQ(ActiveCells(), expected);
    EXPECT_TRUE(dpGetDisplayFlag(98));
}

TEST_F(ActivityGrid, MeshCentredGridsKeepCellsAndNodesConsistent) {
    grid->type = 0;
    for (fdnoderec *node : grid->nodes)
        node->active = true;
    for (fdcellrec *cell : grid->cells)
        cell->active = true;
    // Node 7 (row 2, column 2) inactive: its neighbour 8 cannot activate the
    // cells 2 and 6 they share.
    grid->nodes[6]->active = false;
    fdInactivateNodeCells(8);
    fdActivateCellsOfNode(8);
    EXPECT_EQ(ActiveCells(), std::vector<int>({1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // The corner node 1's only cell inactive: the node goes too, and node 2
    // whose other cell is inactive as well; node 6 keeps cell 5.
    grid->cells[0]->active = false;
    fdInactivateNodesWithoutActiveCells(1);
    EXPECT_FALSE(grid->nodes[0]->active);
    EXPECT_FALSE(grid->nodes[1]->active);
    EXPECT_TRUE(grid->nodes[5]->active);

    fdInactivateAll();
    EXPECT_TRUE(ActiveNodes().empty());
    // Nodes strictly inside the square and the cells all of whose corners are.
    fdActivateInsidePolygon({{5, 5}, {25, 5}, {25, 25}, {5, 25}, {5, 5}});
    EXPECT_EQ(ActiveNodes(), std::vector<int>({12, 13, 17, 18}));
}

TEST_F(ActivityGrid, AnEnteredPolygonIsClosedAndCancellingChangesNothing) {
    vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
        world = Pt3d(window.x, 40 - window.y, 0);
        return true;
    });
    vwSetPolygonEntry([](std::vector<Pt2i> &) { return false; });
    fdActivateInsideWatershed(nullptr);
    EXPECT_TRUE(ActiveCells().empty());
    EXPECT_FALSE(dpGetDisplayFlag(98));

    vwSetPolygonEntry([](std::vector<Pt2i> &points) {
        points = {{1, 1}, {39, 1}, {39, 19}, {1, 19}};
        return true;
    });
    fdActivateInsideWatershed(nullptr);
    EXPECT_EQ(ActiveCells(), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(dpGetDisplayFlag(98));
}

} // namespace

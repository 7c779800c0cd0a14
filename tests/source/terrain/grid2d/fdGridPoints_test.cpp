#include "source/terrain/grid2d/fdGridPoints.h"

#include "shared/view/vwViewTransform.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/Hydrology/gssha/ECellAtts.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "support/FeatureCoverage.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

namespace {

// An 8 x 8 grid of cells 10 wide whose values rise as 2x + y, bound to the
// current frame.
class SurfaceGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<float> values;
        for (int n = 1; n <= 64; ++n) {
            const Pt3d centre = fdGetCellCenter(grid.get(), n);
            values.push_back(static_cast<float>(2 * centre.x + centre.y));
        }
        yvd_test::AddGridDataset(*grid, values);
        saved = fdSetCurrentGridFrame(nullptr);
        fdSetCurrentGridFrame(&frame);
        fdAttachGridFrame(&frame, grid.get(), 8);
    }
    void TearDown() override {
        fdSetCurrentGridFrame(saved);
        vwCurrentView() = {};
        fdInactiveCellsShown = false;
    }
    std::unique_ptr<fdgridrecord> grid = yvd_test::PlanGrid(8, 8, 10, 10);
    fdgridframe frame;
    fdgridframe *saved = nullptr;
};

TEST_F(SurfaceGrid, ElevationsAndValuesOnTheFans) {
    int row = 0;
    int col = 0;
    fdLatticeCellAtPoint(&frame, 43, 36, row, col);
    EXPECT_EQ(std::pair(row, col), std::pair(9, 9));
    fdLatticeCellAtPoint(&frame, -5, 200, row, col);
    EXPECT_EQ(std::pair(row, col), std::pair(1, 1));
    EXPECT_NEAR(fdElevationAtPoint(&frame, 43, 36), 2 * 43 + 36, 1e-3);
    EXPECT_NEAR(fdValueAtPoint(&frame, 41.5, 38), 2 * 41.5 + 38, 1e-3);
    EXPECT_EQ(fdIndexMapCellAtPoint(&frame, 43, 36, row, col), 1);
    EXPECT_EQ(std::pair(row, col), std::pair(5, 5));
    EXPECT_EQ(fdIndexMapCellAtPoint(&frame, -1, 36, row, col), 0);
    EXPECT_DOUBLE_EQ(fdPlaneZ(Pt3d(0, 0, 1), Pt3d(1, 0, 3), Pt3d(0, 1, 5), 0.5, 0.5), 4);
}

TEST_F(SurfaceGrid, TracesAreSplitAtGridLinesOnly) {
    // Inside one cell: not split, every point on the surface.
    std::vector<Pt3d> inside = {{41, 31}, {45, 35}, {48, 33}};
    fdDrapePointsOnGrid(&frame, inside);
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_NEAR(inside[1].z, 2 * 45 + 35, 1e-3);
    // Across two column lines and one row line, one of them met at a point.
    std::vector<Pt3d> across = {{35, 35}, {40, 35}, {55, 45}};
    fdDrapePointsOnGrid(&frame, across);
    ASSERT_EQ(across.size(), 5u);
    // Column lines first, then the row line between the points they left.
    EXPECT_EQ(std::pair(across[2].x, across[2].y), std::pair(47.5, 40.0));
    EXPECT_DOUBLE_EQ(across[3].x, 50);
    EXPECT_NEAR(across[3].z, 2 * 50 + across[3].y, 1e-3);
}

TEST_F(SurfaceGrid, ArcsTakeTheSurfaceAndProfiles) {
    yvd_test::FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{35, 35}, {38, 35}, {42, 35}, {46, 35}});
    // Not the GSSHA coverage: nothing changes.
    fdDrapeArcOnGrid(&frame, arc, coverage.get());
    EXPECT_EQ(arc->node[0]->location.z, 0);
    // A profile shorter than the vertices leaves the last vertex.
    fdWriteArcProfile({{35, 35, 1}, {38, 36, 2}, {46, 35, 4}}, arc, coverage.get());
    EXPECT_EQ(arc->points->fpoint->location, Pt3d(38, 36, 2));
    EXPECT_EQ(arc->points->next->fpoint->location, Pt3d(42, 35, 0));
    EXPECT_EQ(arc->node[1]->location, Pt3d(46, 35, 4));
    // A longer one adds vertices after the last.
    fdWriteArcProfile({{35, 35}, {36, 35}, {37, 35}, {39, 35, 7}, {40, 35}, {46, 35}}, arc,
                      coverage.get());
    std::vector<Pt3d> vertices;
    for (const fpointptrrec *p = arc->points; p; p = p->next)
        vertices.push_back(p->fpoint->location);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[2], Pt3d(39, 35, 7));
}

TEST_F(SurfaceGrid, AGsshaArcGetsVerticesAtTheGridLines) {
    yvd_test::FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{35, 35}, {38, 35}, {46, 35}});
    gssha::EModelControl::ActiveCoverageSlot() = coverage.get();
    fdDrapeArcOnGrid(&frame, arc, nullptr);
    gssha::EModelControl::ActiveCoverageSlot() = nullptr;
    std::vector<Pt3d> vertices;
    for (const fpointptrrec *p = arc->points; p; p = p->next)
        vertices.push_back(p->fpoint->location);
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_NEAR(vertices[0].z, 2 * 38 + 35, 1e-3);
    EXPECT_EQ(std::pair(vertices[1].x, vertices[1].y), std::pair(40.0, 35.0));
    EXPECT_NEAR(vertices[1].z, 2 * 40 + 35, 1e-3);
    EXPECT_NEAR(arc->node[0]->location.z, 2 * 35 + 35, 1e-3);
    EXPECT_NEAR(arc->node[1]->location.z, 2 * 46 + 35, 1e-3);
}

TEST_F(SurfaceGrid, AnIndexMapIdOfOneCell) {
    functionrec *map = grid->scalarlist.GetActiveFunction();
    frame.activeIndexMap = map->treeItem;
    frame.values.assign(64, 1.0f);
    grid->cells[9]->fnGetSharedObject()->records[map->GetNameStd()] = {1, -1, 0, 0, 0, 0};
    fdSetIndexMapCellId(&frame, 2, 2, 250);
    EXPECT_EQ(grid->cells[9]->cellAtts->records[map->GetNameStd()][0], 250);
    EXPECT_EQ(frame.values[9], 250);
    EXPECT_EQ(map->contourOptions->datamax, 250);
    EXPECT_EQ(fdValueAtPoint(&frame, 15, 65), grid->cells[9]->value);
    grid->cells[10]->active = false;
    fdSetIndexMapCellId(&frame, 2, 3, 300);
    EXPECT_EQ(frame.values[10], 1) << "inactive cells keep their ids";
    frame.activeIndexMap = nullptr;
}

TEST_F(SurfaceGrid, PicksTheCellUnderThePixel) {
    // A view of one pixel a unit, y down from 80.
    vwCurrentView().scaleY = -1;
    vwCurrentView().offsetY = 80;
    int row = 0;
    int col = 0;
    ASSERT_TRUE(fdPickCell(&frame, Pt2i(25, 5), row, col));
    EXPECT_EQ(std::pair(row, col), std::pair(1, 3));
    grid->cells[2]->active = false;
    EXPECT_FALSE(fdPickCell(&frame, Pt2i(25, 5), row, col));
    fdInactiveCellsShown = true;
    EXPECT_TRUE(fdPickCell(&frame, Pt2i(25, 5), row, col));
    EXPECT_FALSE(fdPickCell(&frame, Pt2i(95, 5), row, col));
}

} // namespace

#include "source/terrain/dem/DemInterpolate.h"

#include "shared/datasets/functionrec.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

using dem_edit_test::GridDem;

namespace {

// Centres 100 .. 120 by 200 .. 210; the cell at (120, 210) is NODATA.
class DemInterpolateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::dem::SetActiveDem(zyl::dem::AddDem(GridDem({"1 2 .", "4 8 6"}), false));
    }
    void TearDown() override {
        tnDeleteAllTins(list);
        zyl::dem::DeleteAllDems();
    }
    TinList list;
};

} // namespace

TEST_F(DemInterpolateTest, PointsAndNodesOnActiveCellsTakeTheDemElevation) {
    yvd_test::FeatureCoverage coverage;
    fpointrec *free = nullptr;
    const Pt3d freeAt(110, 200, -1);
    feNewFeaturePoint(coverage.get(), free, 'p', &freeAt);
    farcrec *arc = coverage.Arc({{100, 210, -2}, {110, 205, -3}, {120, 210, -4}});
    fpointrec *outside = coverage.Node({500, 500, -5});
    dmInterpolateToCoverage(coverage.get());
    EXPECT_EQ(free->location.z, 8);
    EXPECT_EQ(arc->node[0]->location.z, 1);
    EXPECT_EQ(arc->points->fpoint->location.z, -3) << "arc vertices stay";
    EXPECT_EQ(arc->node[1]->location.z, -4) << "a NODATA cell gives nothing";
    EXPECT_EQ(outside->location.z, -5);
}

TEST_F(DemInterpolateTest, TinVerticesTakeTheDemElevationAndTheDatasetIsRebuilt) {
    tinrecord *tin = tnNewTin(list, false, nullptr);
    const auto v = yvd_test::AddTinVertices(*tin, {{100, 200, 0}, {104, 200, 0}, {120, 210, 7}});
    tin->vertices.modified = 1;
    dmInterpolateToTin(tin);
    EXPECT_EQ(v[0]->z, 4);
    EXPECT_NEAR(v[1]->z, 4 + 0.4 * (8 - 4), 1e-12) << "bilinear between the centres";
    EXPECT_EQ(v[2]->z, 7);
    EXPECT_EQ(tin->vertices.modified, 0);
    EXPECT_EQ(tin->vertices.datasetsBound, 1);
    const functionrec *elevation = tin->vertices.scalarDatasets.GetDisplayedFunction();
    ASSERT_NE(elevation, nullptr);
    EXPECT_EQ(elevation->max, 7);
}

TEST_F(DemInterpolateTest, ATinWhollyOutsideKeepsItsElevationsButGetsItsDataset) {
    tinrecord *tin = tnNewTin(list, false, nullptr);
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 3}, {1000, 0, 5}});
    tin->vertices.modified = 1;
    dmInterpolateToTin(tin);
    EXPECT_EQ(v[0]->z, 3);
    EXPECT_EQ(v[1]->z, 5);
    EXPECT_EQ(tin->vertices.modified, 0);
    const functionrec *elevation = tin->vertices.scalarDatasets.GetDisplayedFunction();
    ASSERT_NE(elevation, nullptr);
    EXPECT_EQ(elevation->min, 3);
    EXPECT_EQ(elevation->max, 5);
}

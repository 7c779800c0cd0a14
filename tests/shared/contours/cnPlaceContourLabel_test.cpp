#include "shared/contours/cnPlaceContourLabel.h"

#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/TinFixtures.h"

#include "../../source/terrain/grid2d/GridFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Window points are world points a hundredth of their size, so clicks can
// fall between the pixels of a small fixture.
class ClickedLabels : public ::testing::Test {
  protected:
    ClickedLabels() : options(*cnGetCurrentContourOptions()), saved(options) {
        vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
            world = Pt3d(window.x / 100.0, window.y / 100.0, 0);
            return true;
        });
        gnGetMessageHooks().beep = [this] { ++beeps; };
    }
    ~ClickedLabels() override {
        vwSetWindowToWorldConverter(nullptr);
        gnGetMessageHooks().beep = nullptr;
        options = saved;
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
        cnSetGlobalContourOptions(nullptr);
    }

    // A TIN rising by 10 a unit along x, 0 to 20.
    void AddTin() {
        tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        yvd_test::AddTinLattice(*tin, 3, [](int i, int) { return 10.0 * i; });
    }

    cnContourOptions &options;
    const cnContourOptions saved;
    int beeps = 0;
    cnContourLabelList labels;
};

TEST_F(ClickedLabels, ATinClickLabelsTheNearerLevelAndASecondClickAddsNothing) {
    AddTin();
    options.values = {0, 8, 16};
    // x 0.4 has the value 4, midway between 0 and 8: the upper level.
    EXPECT_TRUE(cnPlaceContourLabel(40, 50, labels));
    ASSERT_EQ(labels.labels.size(), 1u);
    EXPECT_EQ(labels.labels[0].value, 8);
    EXPECT_NEAR(labels.labels[0].position.z, 4, 1e-9);
    EXPECT_EQ(labels.labels[0].angle, 0);
    EXPECT_DOUBLE_EQ(labels.labels[0].position.x, 0.4);

    EXPECT_FALSE(cnPlaceContourLabel(40, 50, labels));
    EXPECT_EQ(labels.labels.size(), 1u);
    EXPECT_EQ(beeps, 0);

    // Above the last level: the last level.
    EXPECT_TRUE(cnPlaceContourLabel(190, 50, labels));
    EXPECT_EQ(labels.labels[0].value, 16);

    // Off the TIN: a beep and nothing added.
    EXPECT_FALSE(cnPlaceContourLabel(500, 50, labels));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(labels.labels.size(), 2u);
}

TEST_F(ClickedLabels, ATinClickWithoutATinOrAViewBeeps) {
    options.values = {0, 8};
    EXPECT_FALSE(cnPlaceContourLabel(40, 50, labels));
    AddTin();
    vwSetWindowToWorldConverter(nullptr);
    EXPECT_FALSE(cnPlaceContourLabel(40, 50, labels));
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(labels.labels.empty());
}

TEST_F(ClickedLabels, ADemClickSnapsToTheDemRecordsLevels) {
    // Cells 10 apart from x 100: values 0 and 10 across, bilinear between.
    auto dem = zyl::dem::AddDem(dem_edit_test::GridDem({"0 10", "0 10"}), false);
    zyl::dem::SetActiveDem(dem);
    options.values = {100, 200};
    cnGetGlobalContourOptions()->values = {0, 4, 8};
    // x 102 has the value 2, midway between 0 and 4.
    EXPECT_TRUE(cnPlaceDEMContourLabel(10200, 20000, labels));
    ASSERT_EQ(labels.labels.size(), 1u);
    EXPECT_EQ(labels.labels[0].value, 4);
    EXPECT_FALSE(cnPlaceDEMContourLabel(10200, 20000, labels));
    EXPECT_EQ(beeps, 0);

    // Outside the DEM.
    EXPECT_FALSE(cnPlaceDEMContourLabel(0, 0, labels));
    EXPECT_EQ(beeps, 1);
}

// A 2 x 2 grid of cells 1 wide whose values are the cells' numbers 1 to 4
// (rows from the top), bound to the current frame; the last cell inactive.
class ClickedGridLabels : public ClickedLabels {
  protected:
    ClickedGridLabels() : bound(2, 2, {1, 2, 3, 4}, {}, 1, 1) {
        saved = fdSetCurrentGridFrame(nullptr);
        fdSetCurrentGridFrame(&bound.frame);
        fdCurrentGrid = bound.grid.get();
    }
    ~ClickedGridLabels() override {
        fdCurrentGrid = nullptr;
        fdSetCurrentGridFrame(saved);
    }
    yvd_test::BoundGridFrame bound;
    fdgridframe *saved = nullptr;
};

TEST_F(ClickedGridLabels, AGridClickSnapsWithinTheToleranceAndKeepsOneLabelAPlace) {
    options.values = {1, 2, 3};
    // The centre of the top-left cell holds 1 exactly; a hair above a level
    // still counts as that level.
    EXPECT_TRUE(cnPlaceGridContourLabel(50, 150, labels));
    ASSERT_EQ(labels.labels.size(), 1u);
    EXPECT_NEAR(labels.labels[0].position.z, 1, 1e-6);
    EXPECT_EQ(labels.labels[0].value, 1);
    EXPECT_DOUBLE_EQ(labels.labels[0].position.x, 0.5);
    EXPECT_DOUBLE_EQ(labels.labels[0].position.y, 1.5);
    // A second click on the same place adds nothing, yet is no failure.
    EXPECT_TRUE(cnPlaceGridContourLabel(50, 150, labels));
    EXPECT_EQ(labels.labels.size(), 1u);
    EXPECT_EQ(beeps, 0);
    // The top-right cell's centre holds 2.
    EXPECT_TRUE(cnPlaceGridContourLabel(150, 150, labels));
    EXPECT_EQ(labels.labels[0].value, 2);
}

TEST_F(ClickedGridLabels, AGridClickOffTheActiveCellsOrWithoutADatasetBeeps) {
    options.values = {1, 2, 3};
    fdGetCell(bound.grid.get(), 2, 2)->active = false;
    struct Case {
        const char *what;
        int x, y;
    };
    for (const Case c : {Case{"outside the grid", 500, 50}, Case{"an inactive cell", 150, 50}}) {
        const int before = beeps;
        EXPECT_FALSE(cnPlaceGridContourLabel(c.x, c.y, labels)) << c.what;
        EXPECT_EQ(beeps, before + 1) << c.what;
    }
    bound.grid->scalarlist.SetActiveFunction(nullptr);
    EXPECT_FALSE(cnPlaceGridContourLabel(50, 150, labels));
    fdCurrentGrid = nullptr;
    EXPECT_FALSE(cnPlaceGridContourLabel(50, 150, labels));
    EXPECT_EQ(beeps, 4);
    EXPECT_TRUE(labels.labels.empty());
}

} // namespace

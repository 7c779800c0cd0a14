#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "source/Main/frameModules.h"
#include "source/display/seDemSelection.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "support/CapturedMessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The active DEM of 3 x 3 cells with centres 0, 1 and 2 in x and y, in a
// plan view of 10 pixels per unit; the centre cell has no value.
class DemSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        frameInitModuleState(0);
        auto made = std::make_shared<zyl::dem::demrecord>(3, 3, 2, 0, 2, 0, 1, 1, "dem", true);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                if (c != 1 || r != 1)
                    made->cells[c][r].SetElevation(50);
        // A stale elevation under the centre cell's missing value.
        made->cells[1][1].elevation = 50;
        dem = zyl::dem::AddDem(made, false);
        zyl::dem::SetActiveDem(dem);
        vwCurrentView().scaleX = vwCurrentView().scaleY = 10;
    }
    void TearDown() override {
        zyl::dem::DeleteAllDems();
        vwCurrentView() = {};
        vwSetProjectionKindProvider(nullptr);
    }
    bool Selected(int c, int r) const {
        return (dem->cells[c][r].flags & zyl::dem::kCellSelected) != 0;
    }

    yvd_test::CapturedMessages messages;
    std::shared_ptr<zyl::dem::demrecord> dem;
};

TEST_F(DemSelection, TwoSelectedCellsAreNoSingleCell) {
    std::int32_t col = 0, row = 0;
    sePickDemCell(Pt2i(10, 20));
    EXPECT_TRUE(seGetSingleSelectedDemCell(col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
    sePickDemCell(Pt2i(0, 0));
    EXPECT_FALSE(seGetSingleSelectedDemCell(col, row));
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(seCountSelectedDemCells(), 2);
    EXPECT_EQ(seUnselectDemCells(), 1);
    EXPECT_EQ(seCountSelectedDemCells(), 0);
}

TEST_F(DemSelection, ACellWithoutAValueLiesAtZeroInAnObliqueView) {
    // A view that lifts every point by its elevation in y.
    vwSetProjectionKindProvider([] { return 1; });
    vwCurrentView().rotation[1][2] = 1;
    // Around the centre cell's place at elevation 0, below the cells at 50.
    sePolygonSelectDemCells({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    EXPECT_TRUE(Selected(1, 1));
    EXPECT_EQ(seCountSelectedDemCells(), 1);
}

TEST_F(DemSelection, SelectAllTakesEveryCellInTheTerrainModuleOnly) {
    frameInitModuleState(1);
    seSelectAllDemCells();
    EXPECT_EQ(seCountSelectedDemCells(), 0);
    frameInitModuleState(0);
    seSelectAllDemCells();
    EXPECT_EQ(seCountSelectedDemCells(), 9);
}

} // namespace

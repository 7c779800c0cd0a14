#include "source/display/dpGridOrientationLabels.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/view/vwViewTransform.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridCreation.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridParams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 2 x 3 grid (two rows along i, three columns along j) over 30 x 20,
// seen at 2 pixels per unit with the rows of the window running down.
class GridOrientationLabelsTest : public ::testing::Test {
  protected:
    GridOrientationLabelsTest() {
        fdAskGridForGssha(params, 0, false, false);
        params.xBegin = 0;
        params.xEnd = 30;
        params.yBegin = 0;
        params.yEnd = 20;
        params.numCellsX = 3;
        params.numCellsY = 2;
        saved = vwCurrentView();
        vwCurrentView().scaleX = 2;
        vwCurrentView().scaleY = -2;
        vwCurrentView().offsetX = 100;
        vwCurrentView().offsetY = 300;
    }
    ~GridOrientationLabelsTest() override {
        vwCurrentView() = saved;
        daDelete2DGrid();
    }

    static std::vector<std::string> Texts(const std::vector<dpScreenLabel> &labels) {
        std::vector<std::string> texts;
        for (const auto &label : labels)
            texts.push_back(label.text);
        return texts;
    }
    static Pt3d Screen(const Pt3d &world) {
        double sx = 0, sy = 0;
        vwWorldToScreen(world, sx, sy);
        return Pt3d(sx, sy, 0);
    }

    fdgridparams params;
    vwViewTransform saved;
    // Every text measures 40 by 10 pixels.
    const dpTextMeasure measure = [](const std::string &, float &width, float &height) {
        width = 40;
        height = 10;
        return true;
    };
};

TEST_F(GridOrientationLabelsTest, EveryCellOfATwoByThreeGridIsLabelledCentredOnItsCentre) {
    auto grid = fdCreateGrid(params, {});
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(dpGridLabelsCells(*grid));
    const auto labels = dpGridCellIndexLabels(*grid, false, measure);
    EXPECT_EQ(Texts(labels),
              (std::vector<std::string>{"(1,1)", "(1,2)", "(1,3)", "(2,1)", "(2,2)", "(2,3)"}));
    for (std::size_t n = 0; n < labels.size(); ++n) {
        EXPECT_EQ(labels[n].anchor, Screen(fdGetCellCenter(grid.get(), static_cast<int>(n) + 1)));
        EXPECT_EQ(labels[n].dx, -20);
        EXPECT_EQ(labels[n].dy, -5);
        EXPECT_FALSE(labels[n].scaledOffset);
    }
    // Row 1 is the top row: its first cell is centred at (5, 15).
    EXPECT_EQ(labels[0].anchor, Pt3d(110, 270, 0));
}

TEST_F(GridOrientationLabelsTest, AnInactiveCellIsLabelledOnlyWhileInactiveCellsAreShown) {
    auto grid = fdCreateGrid(params, {1, 0, 1, 1, 1, 1});
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Texts(dpGridCellIndexLabels(*grid, false, measure)),
              (std::vector<std::string>{"(1,1)", "(1,3)", "(2,1)", "(2,2)", "(2,3)"}));
    EXPECT_EQ(dpGridCellIndexLabels(*grid, true, measure).size(), 6u);
}

TEST_F(GridOrientationLabelsTest, ANodeGridLabelsItsNodesFourPixelsOff) {
    params.gridType = 0;
    auto grid = fdCreateGrid(params, {});
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(dpGridLabelsCells(*grid));
    const auto labels = dpGridNodeIndexLabels(*grid, false);
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels.front().text, "(1,1)");
    EXPECT_EQ(labels.back().text, "(3,4)");
    for (std::size_t n = 0; n < labels.size(); ++n) {
        EXPECT_EQ(labels[n].anchor, Screen(fdGetNodeLocation(grid.get(), static_cast<int>(n) + 1)));
        EXPECT_EQ(std::pair(labels[n].dx, labels[n].dy), std::pair(4, -4));
        EXPECT_TRUE(labels[n].scaledOffset);
    }
    grid->nodes[5]->active = false;
    EXPECT_EQ(dpGridNodeIndexLabels(*grid, false).size(), 11u);
    EXPECT_EQ(dpGridNodeIndexLabels(*grid, true).size(), 12u);
}

TEST_F(GridOrientationLabelsTest, AGridWithoutNodesHasNoLabels) {
    fdgridrecord empty;
    EXPECT_TRUE(dpGridNodeIndexLabels(empty, true).empty());
    EXPECT_TRUE(dpGridCellIndexLabels(empty, true, measure).empty());
}

} // namespace

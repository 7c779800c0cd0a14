#include "source/display/gl/dpLegendPlacement.h"

#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grPen.h"
#include "source/display/ELegend.h"
#include "source/display/dpLegendStacking.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLegendCanvasWidth = 300;
constexpr int kLegendCanvasHeight = 200;

class PlacedLegend : public EGeneralLegend {
  public:
    PlacedLegend() : EGeneralLegend("Placed") {}
    void Draw() override {}
};

class LegendPlacement : public yvd_test::GlCanvasTest {
  protected:
    LegendPlacement() : GlCanvasTest(kLegendCanvasWidth, kLegendCanvasHeight) {
        dpResetLegendStacking();
        block.width = 40;
        block.height = 60;
        block.titleHalf = 12;
        block.textWidth = 70;
    }
    ~LegendPlacement() override {
        dpResetLegendStacking();
        grSetPixelScale(1, 1);
    }

    PlacedLegend legend;
    dpLegendBlock block;
};

TEST_F(LegendPlacement, LegendsInOneCornerStackAwayFromIt) {
    legend.location = ELegend::TopLeft;
    const dpLegendOrigin first = dpPlaceLegend(legend, block);
    EXPECT_EQ(first.left, 10);
    EXPECT_EQ(first.top, 12 + 15);
    const dpLegendOrigin second = dpPlaceLegend(legend, block);
    EXPECT_EQ(second.left, 10);
    EXPECT_EQ(second.top, first.top + 30 + 60);

    // Bottom corners stack upwards, the right ones keep the widest text off
    // the edge; each corner counts for itself.
    legend.location = ELegend::BottomRight;
    const dpLegendOrigin bottom = dpPlaceLegend(legend, block);
    EXPECT_EQ(bottom.left, kLegendCanvasWidth - 70 - 10);
    EXPECT_EQ(bottom.top, kLegendCanvasHeight - 15 - 60 - 12);
    EXPECT_EQ(dpPlaceLegend(legend, block).top, bottom.top - 90);
    legend.location = ELegend::TopRight;
    block.textWidth = 10;
    EXPECT_EQ(dpPlaceLegend(legend, block).left, kLegendCanvasWidth - 40 - 10);
    EXPECT_EQ(dpLegendStacking()[ELegend::TopRight], 90);

    dpResetLegendStacking();
    legend.location = ELegend::TopLeft;
    EXPECT_EQ(dpPlaceLegend(legend, block).top, first.top);
}

TEST_F(LegendPlacement, AScreenLocationIsInPercentOfTheWindowAndDoesNotStack) {
    legend.location = ELegend::Screen;
    legend.xLoc = 50;
    legend.yLoc = 50;
    const dpLegendOrigin origin = dpPlaceLegend(legend, block);
    EXPECT_EQ(origin.left, kLegendCanvasWidth / 2);
    EXPECT_EQ(origin.top, kLegendCanvasHeight / 2);
    EXPECT_EQ(dpLegendStacking(), (std::array<int, 4>{}));
}

TEST_F(LegendPlacement, AWorldLocationSitsUnderItsWorldPoint) {
    legend.location = ELegend::World;
    legend.xLoc = 40.7;
    legend.yLoc = 25.2;
    double x = 0;
    double y = 0;
    vwWorldToScreenXYZ(40.7, 25.2, 0, x, y);
    const dpLegendOrigin origin = dpPlaceLegend(legend, block);
    EXPECT_EQ(origin.left, int(x));
    EXPECT_EQ(origin.top, int(y));
}

TEST_F(LegendPlacement, MarginsAndStackingGrowWithTheOutputScale) {
    grSetPixelScale(2, 3);
    legend.location = ELegend::TopLeft;
    const dpLegendOrigin first = dpPlaceLegend(legend, block);
    EXPECT_EQ(first.left, 20);
    EXPECT_EQ(first.top, 12 + 45);
    EXPECT_EQ(dpPlaceLegend(legend, block).top, first.top + 90 + 60);
}

} // namespace

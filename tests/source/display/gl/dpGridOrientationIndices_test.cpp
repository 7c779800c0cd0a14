#include "source/display/gl/dpGridOrientationIndices.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridCreation.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridParams.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int kCanvasWidth = 200;
constexpr int kCanvasHeight = 100;

// One cell over 20 to 60 in x and y, labelled in white in a 20-pixel font.
class GridOrientationIndicesTest : public yvd_test::GlCanvasTest {
  protected:
    GridOrientationIndicesTest() : GlCanvasTest(kCanvasWidth, kCanvasHeight) {
        fdAskGridForGssha(params, 0, false, false);
        params.xBegin = params.yBegin = 20;
        params.xEnd = params.yEnd = 60;
        params.numCellsX = params.numCellsY = 1;
        zyl::Font font;
        font.kind = zyl::Font::CUSTOM;
        std::strcpy(font.description.lfFaceName, "Arial");
        font.description.lfHeight = -20;
        font.description.lfWeight = 400;
        g_2Dgridorientationindicesatt.on = true;
        g_2Dgridorientationindicesatt.color = zyl::Color4{255, 255, 255, 0};
        g_2Dgridorientationindicesatt.m_font = std::make_shared<zyl::Font>(font);
    }
    ~GridOrientationIndicesTest() override {
        daDelete2DGrid();
        g_2Dgridorientationindicesatt.on = false;
        g_2Dgridorientationindicesatt.m_font = std::make_shared<zyl::Font>();
    }

    // The ink of the text drawn plainly at the place's screen point.
    std::array<int, 4> PlainInk(const std::string &text, const Pt3d &place) {
        yvd_test::StartInkPicture();
        grSetFont(*g_2Dgridorientationindicesatt.m_font, nullptr);
        GlDrawStateSaver saver;
        saver.Set(2, 1, false);
        double sx = 0, sy = 0;
        vwWorldToScreen(place, sx, sy);
        grDrawText(text, {sx, sy, 0}, 0, nullptr);
        return yvd_test::GlInkBox(kCanvasWidth, kCanvasHeight);
    }

    std::array<int, 4> LabelInk() {
        yvd_test::StartInkPicture();
        dpDrawGridOrientationIndices();
        return yvd_test::GlInkBox(kCanvasWidth, kCanvasHeight);
    }

    fdgridparams params;
};

} // namespace

TEST_F(GridOrientationIndicesTest, ACellLabelIsMovedBackByHalfItsExtent) {
    fdSetActiveGrid(fdCreateGrid(params, {}));
    const auto plain = PlainInk("(1,1)", fdGetCellCenter(fdGetActiveGrid(), 1));
    float width = 0, height = 0;
    ASSERT_TRUE(grGetTextExtent("(1,1)", &width, &height, nullptr, false));
    const auto moved = LabelInk();
    ASSERT_GE(plain[2], plain[0]);
    EXPECT_EQ(moved[0] - plain[0], -std::lround(width / 2));
    EXPECT_EQ(moved[1] - plain[1], -std::lround(height / 2));
}

TEST_F(GridOrientationIndicesTest, ANodeLabelSitsFourPixelsRightAndBelowItsNode) {
    params.gridType = 0;
    fdSetActiveGrid(fdCreateGrid(params, {}));
    // Only the first node stays active, so only it is labelled.
    for (std::size_t n = 1; n < fdGetActiveGrid()->nodes.size(); ++n)
        fdGetActiveGrid()->nodes[n]->active = false;
    const Pt3d node = fdGetNodeLocation(fdGetActiveGrid(), 1);
    const auto plain = PlainInk("(1,1)", node);
    const auto moved = LabelInk();
    ASSERT_GE(plain[2], plain[0]);
    EXPECT_EQ(moved[0] - plain[0], 4);
    EXPECT_EQ(moved[1] - plain[1], -4);
    EXPECT_EQ(moved[2] - plain[2], 4);
}

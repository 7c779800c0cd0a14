#include "source/terrain/grid2d/gl/fdGridContourDrawing.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/GridFixtures.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Pixel = std::array<unsigned char, 4>;

// Four 10-unit cells in a row with values 1 to 4 (the second inactive),
// shown over the whole of an 80 x 20 canvas.
class GridColourFill : public yvd_test::GlCanvasTest {
  protected:
    GridColourFill() : GlCanvasTest(80, 20), bound(4, 1, {1, 2, 3, 4}, {1, 0, 1, 1}, 10, 10) {
        vwFitViewToBox(1, true, 0, 0, -10, 40, 10, 10, false);
        yvd_test::StartInkPicture();
        cnContourOptions &options = *cnGetCurrentContourOptions();
        options.contourmethod = 1;
        options.intervaltype = 2;
        // Red at 0 turning blue at 2.5 and above.
        options.values = {0, 2.5, 5};
        options.colors = {{255, 0, 0}, {0, 0, 255}};
    }
    ~GridColourFill() override { *cnGetCurrentContourOptions() = saved; }

    static Pixel PixelAt(double x, double y) {
        double sx = 0, sy = 0;
        vwWorldToScreen({x, y, 0}, sx, sy);
        return yvd_test::GlPixel(int(sx), 20 - 1 - int(sy));
    }

    cnContourOptions saved = *cnGetCurrentContourOptions();
    yvd_test::BoundGridFrame bound;
};

TEST_F(GridColourFill, EachActiveCellIsFilledInTheColourOfItsValue) {
    fdDrawCellFans(&bound.frame);
    grFlush();
    // About 1: two fifths of the way from red to blue.
    const Pixel low = PixelAt(4, 5);
    EXPECT_NEAR(low[0], 153, 25);
    EXPECT_NEAR(low[2], 102, 25);
    const Pixel high = PixelAt(36, 5);
    EXPECT_GT(high[2], 200);
    EXPECT_LT(high[0], 60);
    // The inactive cell stays empty.
    EXPECT_EQ(PixelAt(15, 5), (Pixel{0, 0, 0, 255}));
    EXPECT_FALSE(bound.frame.needsRebuild);
}

TEST_F(GridColourFill, TheContourDrawingRebuildsOnAStyleChangeAndStopsOnEscape) {
    cnContourOptions &general = *cnGetGeneralContourOptions();
    const cnContourOptions savedGeneral = general;
    const int style = g_2Dgridblockstyle;
    const auto escape = gnEscapeKeyHook;
    general.contourmethod = 2;
    functionrec *dataset = bound.grid->scalarlist.GetActiveFunction();
    if (dataset->contourOptions)
        dataset->contourOptions->contourmethod = 2;
    bool abort = true;
    fdDrawGridContours(&bound.frame, abort);
    EXPECT_FALSE(abort);
    EXPECT_EQ(bound.frame.builtBlockStyle, 0);
    // Blocked: the fans are built again, flat; Escape stops the lines.
    g_2Dgridblockstyle = 1;
    gnEscapeKeyHook = [] { return true; };
    fdDrawGridContours(&bound.frame, abort);
    EXPECT_TRUE(abort);
    EXPECT_EQ(bound.frame.builtBlockStyle, 1);
    gnEscapeKeyHook = escape;
    g_2Dgridblockstyle = style;
    general = savedGeneral;
}

} // namespace

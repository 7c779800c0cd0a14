#include "shared/contours/gl/cnFillIndexMapCells.h"

#include "Shared1/opengl/View.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/view/vwViewTransform.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridCreation.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridParams.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using Pixel = std::array<unsigned char, 4>;

// A 4 x 4 grid of 10-unit cells over (0, 0) to (40, 40) filling a black
// canvas.
class IndexMapFill : public yvd_test::GlCanvasTest {
  protected:
    IndexMapFill() : GlCanvasTest(100, 100) {
        fdgridparams params;
        fdAskGridForGssha(params, 0, false, false);
        params.xEnd = params.yEnd = 40;
        params.numCellsX = params.numCellsY = 4;
        fdSetActiveGrid(fdCreateGrid(params, {}));
        // The ids become the cells' z.
        vwFitViewToBox(1, true, 0, 0, -10, 40, 40, 10, false);
        yvd_test::StartInkPicture();
    }
    ~IndexMapFill() override { daDelete2DGrid(); }

    static Pixel PixelAt(double x, double y) {
        double sx = 0, sy = 0;
        vwWorldToScreen({x, y, 0}, sx, sy);
        return yvd_test::GlPixel(int(sx), 100 - 1 - int(sy));
    }
};

} // namespace

TEST_F(IndexMapFill, GroupsTakeTheColoursInTheOrderOfTheirIds) {
    fdgridrecord *grid = fdCurrentGrid;
    functionrec *dataset = grid->scalarlist.GetActiveFunction();
    ASSERT_NE(dataset, nullptr);
    dataset->contourOptions = std::make_unique<cnContourOptions>();
    dataset->contourOptions->colors = {{255, 0, 0}, {0, 0, 255}};
    // The left half carries id 7, the right half id 3; one cell is inactive.
    for (fdcellrec *cell : grid->cells)
        cell->value = cell->j <= 2 ? 7.0f : 3.0f;
    fdcellrec *inactive = grid->cells.front();
    inactive->active = false;
    cnFillIndexMapCells();
    EXPECT_EQ(PixelAt(5, 15), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(35, 15), (Pixel{255, 0, 0, 255}));
    // The inactive cell: the top-left one.
    EXPECT_EQ(PixelAt(5, 35), (Pixel{0, 0, 0, 255}));
}

#include "source/terrain/grid2d/gl/fdGridItemDrawing.h"

#include "shared/graphics/gl/grPen.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/GridFixtures.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

namespace {

// 3 x 3 cells of 10 units, the middle one inactive, on a 90 x 90 canvas.
class GridItemDrawing : public yvd_test::GlCanvasTest {
  protected:
    GridItemDrawing()
        : GlCanvasTest(90, 90),
          bound(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 0, 1, 1, 1, 1}, 10, 10) {
        // A margin round the grid, so its outer edge lies inside the canvas.
        vwFitViewToBox(1, true, -5, -5, -10, 35, 35, 10, false);
        yvd_test::StartInkPicture();
    }
    ~GridItemDrawing() override {
        g_2Dgridboundaryatt = boundary;
        g_2Dgridflowvectorsatt = arrows;
    }

    // Whether a pixel within one of the point's is inked.
    static bool InkNear(double x, double y) {
        double sx = 0, sy = 0;
        vwWorldToScreen({x, y, 0}, sx, sy);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (yvd_test::GlPixel(int(sx) + dx, 90 - 1 - int(sy) + dy)[0] > 0)
                    return true;
        return false;
    }

    zyl::displayattribute boundary = g_2Dgridboundaryatt;
    zyl::displayattribute arrows = g_2Dgridflowvectorsatt;
    yvd_test::BoundGridFrame bound;
};

TEST_F(GridItemDrawing, TheBoundaryOutlinesTheGridAndTheInactiveCell) {
    g_2Dgridboundaryatt.color = {255, 255, 255, 255};
    bool abort = true;
    fdDrawGridBoundaryItem(&bound.frame, abort);
    grFlush();
    EXPECT_FALSE(abort);
    // The outer edge and the sides of the middle cell.
    EXPECT_TRUE(InkNear(5, 0));
    EXPECT_TRUE(InkNear(15, 10));
    EXPECT_TRUE(InkNear(20, 15));
    // Not the edges between active cells, nor inside the cells.
    EXPECT_FALSE(InkNear(10, 5));
    EXPECT_FALSE(InkNear(25, 25));
}

TEST_F(GridItemDrawing, FlowArrowsLieAcrossTheSharedEdges) {
    g_2Dgridflowvectorsatt.on = true;
    g_2Dgridflowvectorsatt.color = {255, 255, 255, 255};
    fdDrawFlowVectors(&bound.frame);
    grFlush();
    // Between the top-left and top-middle cells, and down the left column.
    EXPECT_TRUE(InkNear(10, 25));
    EXPECT_TRUE(InkNear(5, 20));
    // Nothing into the inactive middle cell.
    EXPECT_FALSE(InkNear(15, 15));
}

} // namespace

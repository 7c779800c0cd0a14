#include "shared/contours/cnContourOptions.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/gl/dpSceneDraw.h"
#include "source/terrain/grid2d/GridFixtures.h"
#include "support/GlCanvasTest.h"
#include "support/NamedListShown.h"
#include "support/ProgramCoverages.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using yvd_test::ProgramCoverages;

// A 3 x 3 grid of 10-unit cells, the middle one inactive, current through
// a frame whose lattice is not built yet (the grid has no geometry), over
// a black 30 x 30 canvas.
class GridDisplayListTest : public yvd_test::GlCanvasTest {
  protected:
    GridDisplayListTest() : GlCanvasTest(30, 30), grid(yvd_test::PlanGrid(3, 3, 10, 10)) {
        canvas.device.SetBackgroundColor(0);
        vwFitViewToBox(1, true, 0, 0, -10, 30, 30, 10, false);
        yvd_test::AddGridDataset(*grid, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 0, 1, 1, 1, 1});
        frame.grid = grid.get();
        savedFrame = fdSetCurrentGridFrame(nullptr);
        fdSetCurrentGridFrame(&frame);
        savedGrid = fdCurrentGrid;
        fdCurrentGrid = grid.get();
        for (zyl::displayattribute *attribute :
             {&g_2Dgridcellatt, &g_2Dgridinactivecellatt, &g_2Dgridnodeatt, &g_2Dgridflowvectorsatt,
              &g_2Dgridlakecellsattminarea, &g_2Dgridboundaryatt})
            attribute->on = true;
        g_2Dgridinactivecellatt.color = zyl::Color4{255, 0, 0, 0};
        g_2Dgridcellatt.on = g_2Dgridboundaryatt.on = false;
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
    }
    ~GridDisplayListTest() override {
        fdSetCurrentGridFrame(savedFrame);
        fdCurrentGrid = savedGrid;
        fdResetGridFrame(&frame);
        // The grid's datasets, whose contour options were current, go with it.
        cnSetCurrentContourOptions(cnGetGeneralContourOptions());
        dpClearDisplayFlags();
    }

    bool IsShown(const std::string &name) { return yvd_test::NamedListShown(canvas.device, name); }

    // Any red pixel within two pixels of a world point.
    static bool RedNear(const Pt3d &point) {
        double sx = 0, sy = 0;
        vwWorldToScreen(point, sx, sy);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const auto pixel = yvd_test::GlPixel(static_cast<int>(sx) + dx,
                                                     30 - 1 - static_cast<int>(sy) + dy);
                if (pixel[0] == 255 && pixel[1] == 0)
                    return true;
            }
        return false;
    }

    yvd_test::SavedDisplayAttributes saved{
        &g_2Dgridcellatt,        &g_2Dgridinactivecellatt,     &g_2Dgridnodeatt,
        &g_2Dgridflowvectorsatt, &g_2Dgridlakecellsattminarea, &g_2Dgridboundaryatt};
    std::unique_ptr<fdgridrecord> grid;
    fdgridframe frame;
    fdgridframe *savedFrame = nullptr;
    fdgridrecord *savedGrid = nullptr;
    ProgramCoverages coverages;
};

} // namespace

TEST_F(GridDisplayListTest, InactiveCellsNeedOnlyACellArrayTheOtherListsAGridWithGeometry) {
    ASSERT_FALSE(dpUpdateDisplay());
    EXPECT_TRUE(IsShown("2DInactiveGridDisplayCells"));
    EXPECT_TRUE(IsShown("2DGridNodes"));
    EXPECT_FALSE(IsShown("2DGridFlowVectors"));
    EXPECT_FALSE(IsShown("2Dgridlakecellsminarea"));

    // Once the lattice is built, the inactive middle cell is outlined.
    fdAttachGridFrame(&frame, grid.get(), 3);
    dpSetDisplayFlag(98, true);
    dpUpdateDisplay();
    EXPECT_TRUE(IsShown("2DGridFlowVectors"));
    EXPECT_TRUE(RedNear({10, 15, 0}));
    EXPECT_FALSE(RedNear({5, 5, 0}));
}

TEST_F(GridDisplayListTest, LakeCellsNeedAnActiveCoverageWithPolygons) {
    fdAttachGridFrame(&frame, grid.get(), 3);
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("2Dgridlakecellsminarea"));
    zyl::coveragerec *coverage = ProgramCoverages::Add(3, true);
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("2Dgridlakecellsminarea"));
    ProgramCoverages::Arc(coverage, 0, {{0, 0, 0}, {0, 30, 0}, {30, 30, 0}, {30, 0, 0}, {0, 0, 0}});
    feBuildPolysFromSelectedArcs(true, coverage);
    dpSetDisplayFlag(52, true);
    dpUpdateDisplay();
    EXPECT_TRUE(IsShown("2Dgridlakecellsminarea"));
    g_2Dgridlakecellsattminarea.on = false;
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("2Dgridlakecellsminarea"));
}

TEST_F(GridDisplayListTest, ContoursFollowTheActiveDatasetsContourAttribute) {
    fdAttachGridFrame(&frame, grid.get(), 3);
    cnContourOptions &options = *grid->scalarlist.GetActiveFunction()->contourOptions;
    for (const bool on : {false, true, false}) {
        options.contoursatt.on = on;
        dpSetDisplayFlag(50, true);
        dpUpdateDisplay();
        EXPECT_EQ(IsShown("2Dgridcontours"), on);
    }
    // Without its geometry the grid shows no contours.
    options.contoursatt.on = true;
    fdResetGridFrame(&frame);
    frame.grid = grid.get();
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("2Dgridcontours"));
}

#include "Shared1/opengl/View.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/graphics/grReservedColors.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpDemGridDrawing.h"
#include "source/display/gl/dpSceneDraw.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using GridPixel = std::array<unsigned char, 4>;
constexpr GridPixel kGridBlack{0, 0, 0, 255};

GridPixel GridOpaque(const zyl::Color4 &colour) { return {colour.r, colour.g, colour.b, 255}; }

// 4 x 4 grids with cell centres at (100 + 10c, 200 + 10r), shown two pixels
// a unit on a black background: cell (c, r) is centred on pixel
// (10 + 20c, 10 + 20r). Only the grid lists draw.
class DemGridDrawingTest : public yvd_test::GlCanvasTest {
  protected:
    DemGridDrawingTest() : GlCanvasTest(80, 80) {
        canvas.device.SetBackgroundColor(0);
        g_trianglesatt.on = g_boundariesatt.on = false;
        g_unlockverticesatt.on = g_lockverticesatt.on = false;
        g_demnodatacellatt.on = g_demdepressioncellatt.on = false;
        cnGetGlobalContourOptions()->contoursatt.on = false;
        vwFitViewToBox(1, true, 95, 195, -10, 135, 235, 10, false);
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
    }
    ~DemGridDrawingTest() override {
        dmFreeFlowGrids();
        dmFreeSoilTypeGrid();
        dmFreeLandUseGrid();
        g_trianglesatt = g_boundariesatt = g_unlockverticesatt = g_lockverticesatt =
            zyl::displayattribute();
        g_demnodatacellatt = g_demdepressioncellatt = zyl::displayattribute();
        g_dempointatt.on = false;
        cnGetGlobalContourOptions()->contoursatt.on = true;
        dmDisplayStep() = 1;
        zyl::dem::DeleteAllDems();
        dpCollectSoilTypeIds();
        dpCollectLandUseIds();
        dpClearDisplayFlags();
    }

    static void Shape(ValueGrid &grid, std::int32_t cols, std::int32_t rows) {
        grid.numCols = cols;
        grid.numRows = rows;
        grid.xMin = 100;
        grid.yMin = 200;
        grid.dx = grid.dy = 10;
        grid.xMax = 100 + 10 * (cols - 1);
        grid.yMax = 200 + 10 * (rows - 1);
    }
    // Ids listed column by column, four a column.
    static void FillIds(ClassGrid &grid, const std::vector<std::int32_t> &ids) {
        Shape(grid, 4, 4);
        grid.values.assign(4, std::vector<std::int32_t>(4));
        for (std::size_t i = 0; i < ids.size(); ++i)
            grid.values[i / 4][i % 4] = ids[i];
    }

    static GridPixel CellPixel(int c, int r) { return yvd_test::GlPixel(10 + 20 * c, 10 + 20 * r); }
    static zyl::Color4 RampColour(double t) {
        const cnContourOptions *options = cnGetGeneralContourOptions();
        grSetColorRamp(0, {}, options->rampmin, options->rampmax);
        zyl::Color4 colour;
        grRampColor4(t, colour);
        return colour;
    }
};

} // namespace

TEST_F(DemGridDrawingTest, RainfallCellsTakeTheRampColourOfTheirDepth) {
    RainfallGrid &rain = dmRainfallGrid();
    Shape(rain, 4, 4);
    rain.values.assign(4, std::vector<double>(4, -1.0));
    rain.values[0][0] = 2;
    rain.values[1][1] = 10;
    rain.values[3][3] = 20;
    dpUpdateDisplay();
    // The ramp spans the depths held, 2 to 20.
    EXPECT_EQ(CellPixel(0, 0), GridOpaque(RampColour(0)));
    EXPECT_EQ(CellPixel(1, 1), GridOpaque(RampColour(8.0 / 18.0)));
    EXPECT_EQ(CellPixel(3, 3), GridOpaque(RampColour(1)));
    EXPECT_EQ(CellPixel(2, 2), kGridBlack);

    g_displaydemrainfallgrids = false;
    dpUpdateDisplay();
    g_displaydemrainfallgrids = true;
    EXPECT_EQ(CellPixel(0, 0), kGridBlack);
}

TEST_F(DemGridDrawingTest, RainfallWithoutDataOrWithoutRangeDrawsNothingOrTheStartColour) {
    RainfallGrid &rain = dmRainfallGrid();
    Shape(rain, 4, 4);
    rain.values.assign(4, std::vector<double>(4, -1.0));
    EXPECT_TRUE(dpDrawRainGrid());
    dpUpdateDisplay();
    EXPECT_EQ(CellPixel(1, 1), kGridBlack);

    rain.values.assign(4, std::vector<double>(4, 7.5));
    dpSetDisplayFlag(0, true);
    dpUpdateDisplay();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(CellPixel(c, 3 - c), GridOpaque(RampColour(0))) << c;
}

// Ids 0 and 23 both take pattern 0 (solid) and reserved colours 0 and 3.
TEST_F(DemGridDrawingTest, SoilCellsTakeTheirMapColourAndNoDataOnlyInItsPass) {
    FillIds(dmSoilTypeGrid(), {0, 23, -1, 0, /**/ 0, 0, 0, 0, /**/ 0, 0, 0, 0, /**/ 0, 0, 0, 0});
    dpUpdateDisplay();
    EXPECT_EQ(CellPixel(0, 0), GridOpaque(grReservedColorRGB(0)));
    EXPECT_EQ(CellPixel(0, 1), GridOpaque(grReservedColorRGB(3)));
    EXPECT_EQ(CellPixel(0, 2), kGridBlack);

    dpSoilTypeMap().at(23).on = false;
    g_demnodatacellatt.on = true;
    g_demnodatacellatt.color = {0, 0, 255, 0};
    dpSetDisplayFlag(0, true);
    dpUpdateDisplay();
    EXPECT_EQ(CellPixel(0, 1), kGridBlack);
    EXPECT_EQ(CellPixel(0, 2), (GridPixel{0, 0, 255, 255}));
    EXPECT_EQ(CellPixel(3, 3), GridOpaque(grReservedColorRGB(0)));
}

TEST_F(DemGridDrawingTest, LandUseCellsTakeTheirMapColour) {
    FillIds(dmLandUseGrid(), {45, -1, 2, 2, /**/ 2, 2, 2, 2, /**/ 2, 2, 2, 2, /**/ 2, 2, 2, 2});
    dpUpdateDisplay();
    EXPECT_EQ(CellPixel(0, 0), GridOpaque(grReservedColorRGB(5)));
    EXPECT_EQ(CellPixel(0, 1), kGridBlack);
    EXPECT_EQ(CellPixel(2, 2), GridOpaque(grReservedColorRGB(2)));
}

// The land use limit counts cells, the soil limit adds the two spans.
TEST_F(DemGridDrawingTest, ALandUseGridOfOverAMillionCellsIsNotDrawnButASoilGridIs) {
    for (ValueGrid *grid : {&dmLandUseGrid(), &dmSoilTypeGrid()}) {
        Shape(*grid, 1001, 1000);
        grid->dx = grid->dy = 0.01;
    }
    vwFitViewToBox(1, true, 99, 199, -10, 111, 211, 10, false);
    EXPECT_FALSE(dpDrawLandUseGrid());
    EXPECT_TRUE(dpDrawSoilGrid());
}

TEST_F(DemGridDrawingTest, VisibleRangeIsTheCentresInTheWindowWidenedByTheStep) {
    // The window shows x 95..135 and y 195..235.
    struct Case {
        double x0, dx;
        std::int32_t cols, step;
        std::int32_t first, last;
    };
    const Case cases[] = {
        {100, 10, 4, 1, 0, 3},   // all inside
        {80, 10, 10, 1, 1, 6},   // centres 90..170: 100..130 inside, one more each side
        {80, 10, 10, 3, 0, 8},   // the step's margin, kept inside the grid
        {170, -10, 10, 1, 3, 8}, // a negative spacing counts down from 170
        {200, 10, 4, 1, -1, -1}, // right of the window
    };
    for (const Case &c : cases) {
        dmDisplayStep() = c.step;
        std::int32_t c0 = 0, r0 = 0, c1 = 0, r1 = 0;
        dpGetVisibleGridRange(c0, r0, c1, r1, c.x0, c.dx, 200, 10, 4, c.cols);
        EXPECT_EQ(c0, c.first) << c.x0 << " " << c.dx << " " << c.step;
        EXPECT_EQ(c1, c.last) << c.x0 << " " << c.dx << " " << c.step;
        EXPECT_EQ(r0, 0);
        EXPECT_EQ(r1, 3);
    }
}

TEST_F(DemGridDrawingTest, DemPointsFollowTheDisplayStepAndSkipInactiveCells) {
    auto dem = zyl::dem::AddDem(
        dem_edit_test::GridDem({"5 5 5 .", "5 5 5 5", "5 5 5 5", "5 5 5 5"}), false);
    zyl::dem::SetActiveDem(dem);
    g_dempointatt.on = true;
    g_dempointatt.type = zyl::POINT_ATT;
    g_dempointatt.u.point.radius = 4;
    g_dempointatt.color = {0, 255, 0, 0};
    dmDisplayStep() = 3;
    dpUpdateDisplay();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            const bool drawn = c % 3 == 0 && r % 3 == 0 && !(c == 3 && r == 3);
            EXPECT_EQ(CellPixel(c, r), drawn ? (GridPixel{0, 255, 0, 255}) : kGridBlack)
                << c << " " << r;
        }
}

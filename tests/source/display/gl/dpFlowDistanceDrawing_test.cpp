#include "Shared1/opengl/View.h"
#include "shared/contours/gl/cnContourColorWalk.h"
#include "shared/feature/ArcRepair.h"
#include "shared/feature/CoverageBuilder.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpFlowDistanceDrawing.h"
#include "source/display/gl/dpSceneDraw.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/GlCanvasTest.h"
#include "support/SavedDisplayAttributes.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

std::shared_ptr<DrainageUnit> FlowBasin(std::int32_t id, double maxFlowDistance) {
    auto basin = std::make_shared<DrainageUnit>();
    basin->id = id;
    basin->maxFlowDistance = maxFlowDistance;
    return basin;
}

using FlowPixel = std::array<unsigned char, 4>;
constexpr FlowPixel kFlowBlack{0, 0, 0, 255};

FlowPixel FlowOpaque(const zyl::Color4 &colour) { return {colour.r, colour.g, colour.b, 255}; }

zyl::Color4 FlowRampColour(double t) {
    cnSetContourRamp();
    zyl::Color4 colour;
    grRampColor4(t, colour);
    return colour;
}

// An 80 x 80 black canvas showing x 95..135 and y 195..235 two pixels a
// unit, with only the flow distances shown.
class FlowDistanceTest : public yvd_test::GlCanvasTest {
  protected:
    FlowDistanceTest() : GlCanvasTest(80, 80) {
        canvas.device.SetBackgroundColor(0);
        g_trianglesatt.on = g_boundariesatt.on = false;
        g_unlockverticesatt.on = g_lockverticesatt.on = false;
        g_flowdistanceatt.on = true;
        // The drainage coverage's own features stay hidden.
        for (zyl::displayattribute *feature :
             {&g_genericpolyatt, &g_boundaryfeatureatt, &g_genericarcatt, &g_featurepointatt,
              &g_featurearcpointatt})
            feature->on = false;
        vwFitViewToBox(1, true, 95, 195, -10, 135, 235, 10, false);
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
    }
    ~FlowDistanceTest() override {
        g_trianglesatt = g_boundariesatt = g_unlockverticesatt = g_lockverticesatt =
            zyl::displayattribute();
        g_flowdistanceatt.on = false;
        flTinDrainage().reset();
        flTinBasinDataMark() = flCoverageBasinDataMark() = false;
        feDeleteAllCoverages(nullptr);
        zyl::dem::DeleteAllDems();
        tnDeleteAllTins(tnTinList());
        dpClearDisplayFlags();
    }

    // A drainage coverage whose polygon 1 is the square x 100..110, y
    // 200..210, standing for the basin; polygon 2, without arcs, for the
    // other basin.
    static void AddDrainageCoverage(const std::shared_ptr<DrainageUnit> &basin,
                                    const std::shared_ptr<DrainageUnit> &otherBasin) {
        zyl::coveragerec *coverage =
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "drainage", 0);
        CoverageBuilder builder(coverage);
        CoverageBuilder::PointArrays arrays;
        arrays.nodeIds = {1, 2, 3, 4};
        arrays.nodes = {{100, 200, 0}, {110, 200, 0}, {110, 210, 0}, {100, 210, 0}};
        arrays.arcIds = {1, 2, 3, 4};
        arrays.firstNodeIds = {1, 2, 3, 4};
        arrays.secondNodeIds = {2, 3, 4, 1};
        arrays.polygonIds = {1, 1, 1, 1};
        arrays.polygonArcIds = {1, 2, 3, 4};
        arrays.innerLoops = {0, 0, 0, 0};
        builder.Build(arrays);
        fpolyrec *square = coverage->polylist.tail;
        ASSERT_EQ(square->id, 1);
        square->atts->basin = basin;
        auto *other = new fpolyrec(std::make_shared<fpolyattrec>());
        other->id = 2;
        other->coverage = coverage;
        other->atts->basin = otherBasin;
        other->prev = square;
        square->next = coverage->polylist.tail = other;
        ++coverage->polylist.numfpolys;
    }

    yvd_test::SavedDisplayAttributes savedFeatures{&g_genericpolyatt, &g_boundaryfeatureatt,
                                                   &g_genericarcatt, &g_featurepointatt,
                                                   &g_featurearcpointatt};

    static FlowPixel CellPixel(int c, int r) { return yvd_test::GlPixel(10 + 20 * c, 10 + 20 * r); }
};

} // namespace

TEST_F(FlowDistanceTest, WithoutDrainageDataTheLargestDistanceIsOne) {
    EXPECT_EQ(dpGetMaxFlowDistance(), 1.0);
    // A DEM alone, or a drainage coverage alone, are no drainage data.
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem_edit_test::GridDem({"5 5", "5 5"}), false));
    EXPECT_EQ(dpGetMaxFlowDistance(), 1.0);
    zyl::dem::DeleteAllDems();
    const auto basin = FlowBasin(7, 4.0);
    AddDrainageCoverage(basin, nullptr);
    EXPECT_EQ(dpGetMaxFlowDistance(), 1.0);
}

TEST_F(FlowDistanceTest, TheLargestDistanceComesFromTheTinBasinsOrTheCoverageBasins) {
    flTinDrainage() = std::make_unique<flTinDrainageData>();
    flTinDrainage()->basins = {{2.5}, {6.0}};
    EXPECT_EQ(dpGetMaxFlowDistance(), 6.0);

    // With a drainage coverage and a DEM, the coverage's basins count.
    const auto basin = FlowBasin(7, 4.0);
    const auto otherBasin = FlowBasin(8, 3.0);
    AddDrainageCoverage(basin, otherBasin);
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem_edit_test::GridDem({"5 5", "5 5"}), false));
    EXPECT_EQ(dpGetMaxFlowDistance(), 4.0);
}

TEST_F(FlowDistanceTest, DemCellsOfTheBasinInsideItsPolygonAreColouredByDistance) {
    auto dem = zyl::dem::AddDem(
        dem_edit_test::GridDem({"5 5 5 5", "5 5 5 5", "5 5 5 5", "5 5 5 5"}), false);
    zyl::dem::SetActiveDem(dem);
    dem->AllocCellData();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            dem->cellData[c][r].basinId = 7;
    dem->cellData[0][0].flowDistance = 0;
    dem->cellData[1][1].flowDistance = 4;
    dem->cellData[1][0].basinId = 8;
    const auto basin = FlowBasin(7, 4.0);
    AddDrainageCoverage(basin, nullptr);
    flCoverageBasinDataMark() = true;

    dpUpdateDisplay();
    EXPECT_EQ(CellPixel(0, 0), FlowOpaque(FlowRampColour(0)));
    EXPECT_EQ(CellPixel(1, 1), FlowOpaque(FlowRampColour(1)));
    EXPECT_EQ(CellPixel(1, 0), kFlowBlack); // another basin's cell
    EXPECT_EQ(CellPixel(2, 2), kFlowBlack); // outside the polygon

    flCoverageBasinDataMark() = false;
    dpUpdateDisplay();
    EXPECT_EQ(CellPixel(0, 0), kFlowBlack);
}

TEST_F(FlowDistanceTest, TinDrainageTrianglesOutsideTheOuterBasinAreColouredByDistance) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    auto v = yvd_test::AddTinVertices(*tin,
                                      {{100, 200, 0}, {120, 200, 0}, {100, 220, 0}, {130, 230, 0}});
    auto triangles = yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {1, 3, 2}});
    flTinDrainage() = std::make_unique<flTinDrainageData>();
    flTinDrainage()->basins = {{0.0}, {8.0}};
    flTinDrainage()->outerBasin = 0;
    flTinDrainage()->triangles = {{triangles[0], 1, 2.0}, {triangles[1], 0, 8.0}};
    flTinBasinDataMark() = true;

    dpUpdateDisplay();
    // World (105, 205) and (117, 217), one inside each triangle.
    EXPECT_EQ(yvd_test::GlPixel(20, 20), FlowOpaque(FlowRampColour(0.25)));
    EXPECT_EQ(yvd_test::GlPixel(44, 44), kFlowBlack);
}

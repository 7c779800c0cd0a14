#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/View.h"
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnBuildContourColors.h"
#include "shared/general/gnEscapePressed.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpSceneDraw.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Pixel = std::array<unsigned char, 4>;
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

zyl::displayattribute *const kDemCellAttributes[] = {&g_demnodatacellatt, &g_demdepressioncellatt,
                                                     &g_demflatcellatt, &g_demwatershedatt,
                                                     &g_demstreamatt};

// A 4 x 4 DEM of 5s with a 9 in its bottom right cell, shown two pixels a
// unit on a black background: cell (c, r) is centred on pixel
// (10 + 20c, 10 + 20r). Only the lists under test are shown.
class DemDisplayListTest : public yvd_test::GlCanvasTest {
  protected:
    DemDisplayListTest() : GlCanvasTest(80, 80) {
        canvas.device.SetBackgroundColor(0);
        for (zyl::displayattribute *attribute : kDemCellAttributes)
            attribute->on = false;
        g_trianglesatt.on = g_boundariesatt.on = false;
        g_unlockverticesatt.on = g_lockverticesatt.on = false;
        cnGetGlobalContourOptions()->contoursatt.on = false;
        dem = zyl::dem::AddDem(dem_edit_test::GridDem({"5 5 5 5", "5 5 5 5", "5 5 5 5", "5 5 5 9"}),
                               false);
        zyl::dem::SetActiveDem(dem);
        vwFitViewToBox(1, true, 95, 195, -10, 135, 235, 10, false);
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
    }
    ~DemDisplayListTest() override {
        for (zyl::displayattribute *attribute : kDemCellAttributes)
            attribute->on = false;
        g_trianglesatt = g_boundariesatt = g_unlockverticesatt = g_lockverticesatt =
            zyl::displayattribute();
        cnGetGlobalContourOptions()->contoursatt.on = true;
        gnEscapeKeyHook = nullptr;
        zyl::dem::DeleteAllDems();
        dpClearDisplayFlags();
    }

    static Pixel CellPixel(int c, int r) { return yvd_test::GlPixel(10 + 20 * c, 10 + 20 * r); }

    std::shared_ptr<zyl::dem::demrecord> dem;
};

} // namespace

TEST_F(DemDisplayListTest, OnlyInnerCellsWhoseNeighboursAreLevelAreFlat) {
    g_demflatcellatt.on = true;
    g_demflatcellatt.type = zyl::COLOR_ATT;
    g_demflatcellatt.color = {0, 0, 255, 0};
    ASSERT_FALSE(dpUpdateDisplay());
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            // The 9 at (3, 0) keeps (2, 1) from being flat; the window's
            // edge cells never are.
            const bool flat = (c == 1 && r == 1) || (c == 1 && r == 2) || (c == 2 && r == 2);
            EXPECT_EQ(CellPixel(c, r), flat ? kBlue : kBlack) << c << " " << r;
        }
    dem->SetVisible(false, false);
    dpUpdateDisplay();
    EXPECT_EQ(CellPixel(1, 1), kBlack);
}

TEST_F(DemDisplayListTest, WatershedCellsAreTheActiveCellsWithTheirFlag) {
    g_demwatershedatt.on = true;
    g_demwatershedatt.type = zyl::COLOR_ATT;
    g_demwatershedatt.color = {0, 0, 255, 0};
    dem->cells[0][0].flags |= 2;
    dem->cells[3][3].flags |= 2;
    dem->cells[3][3].flags &= static_cast<std::uint8_t>(~zyl::dem::kCellActive);
    dem->cells[2][2].flags |= 4;
    dpUpdateDisplay();
    EXPECT_EQ(CellPixel(0, 0), kBlue);
    EXPECT_EQ(CellPixel(3, 3), kBlack);
    EXPECT_EQ(CellPixel(2, 2), kBlack);
}

TEST_F(DemDisplayListTest, ContourMethodsDrawTheFillTheLinesOrBoth) {
    cnContourOptions *options = cnGetGlobalContourOptions();
    const cnContourOptions saved = *options;
    options->contoursatt.on = true;
    options->ramptype = 0;
    options->color = {0, 0, 255};
    cnBuildContourColors(*options, false);
    struct Case {
        int method;
        bool fill;
        bool lines;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}}) {
        dem->contours.reset();
        options->contourmethod = c.method;
        dpSetDisplayFlag(1, true);
        dpUpdateDisplay();
        // One colour: the fill paints every sampled cell in it.
        EXPECT_EQ(CellPixel(1, 1) == kBlue, c.fill) << c.method;
        EXPECT_EQ(dem->contours != nullptr, c.lines) << c.method;
    }
    // The fill works with the DEM's normals.
    EXPECT_TRUE(dem->HasNormals());
    *options = saved;
    options->contoursatt.on = true;
}

TEST_F(DemDisplayListTest, AFlatDemIsCutOnlyWhenOneContourIsAskedFor) {
    dem = zyl::dem::AddDem(dem_edit_test::GridDem({"5 5 5", "5 5 5", "5 5 5"}), false);
    zyl::dem::SetActiveDem(dem);
    cnContourOptions *options = cnGetGlobalContourOptions();
    const cnContourOptions saved = *options;
    options->contoursatt.on = true;
    options->contourmethod = 0;
    // The cut polls Escape after every cell; nothing else polls it here.
    int polls = 0;
    gnEscapeKeyHook = [&] {
        ++polls;
        return false;
    };
    for (const int intervals : {20, 1}) {
        polls = 0;
        dem->contours.reset();
        options->numinterval = intervals;
        options->intervaltype = 0;
        dpSetDisplayFlag(1, true);
        dpUpdateDisplay();
        EXPECT_EQ(polls > 0, intervals == 1) << intervals;
    }
    *options = saved;
    options->contoursatt.on = true;
}

TEST_F(DemDisplayListTest, EscapeWhileCuttingLeavesNoListNorLabels) {
    cnContourOptions *options = cnGetGlobalContourOptions();
    options->contoursatt.on = true;
    options->contourmethod = 0;
    dem->contourLabels = std::make_unique<cnContourLabelList>();
    gnEscapeKeyHook = [] { return true; };
    dpUpdateDisplay();
    EXPECT_EQ(dem->contours, nullptr);
    EXPECT_EQ(dem->contourLabels, nullptr);
    gnEscapeKeyHook = nullptr;
    dpSetDisplayFlag(1, true);
    dpUpdateDisplay();
    EXPECT_NE(dem->contours, nullptr);
}

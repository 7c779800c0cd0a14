#include "Shared1/opengl/DisplayList.h"
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpSceneDraw.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/GlCanvasTest.h"
#include "support/NamedListShown.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

zyl::displayattribute *const kShownByDefault[] = {&g_trianglesatt,
                                                  &g_boundariesatt,
                                                  &g_flattrianglesatt,
                                                  &g_unlockverticesatt,
                                                  &g_lockverticesatt,
                                                  &g_tinvertexnumberdisplayatt,
                                                  &g_tintrianglenumberdisplayatt,
                                                  &g_terminiatt,
                                                  &g_ridgeedgesatt,
                                                  &g_channeledgesatt,
                                                  &g_flatchanneledgesatt,
                                                  &g_flatridgeedgesatt,
                                                  &g_splitflowatt,
                                                  &g_pitsatt,
                                                  &g_channelnetworkatt};

// One shown TIN in the TIN list over a white 200 x 100 canvas, every TIN
// element hidden to start with.
class TinDisplayListTest : public yvd_test::GlCanvasTest {
  protected:
    TinDisplayListTest() : GlCanvasTest(200, 100) {
        canvas.device.SetBackgroundColor(0x00FFFFFF);
        for (zyl::displayattribute *attribute : kShownByDefault)
            attribute->on = false;
        tin = tnNewTin(tnTinList(), false, nullptr);
        auto v = yvd_test::AddTinVertices(*tin, {{20, 20, 0}, {20, 80, 0}, {80, 20, 0}});
        yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
    }
    ~TinDisplayListTest() override {
        for (zyl::displayattribute *attribute : kShownByDefault)
            *attribute = zyl::displayattribute();
        g_soilgroupatt.on = g_landuseatt.on = g_circumcirclesatt.on = false;
        tnDeleteAllTins(tnTinList());
        dpClearDisplayFlags();
    }

    bool IsShown(const std::string &name) { return yvd_test::NamedListShown(canvas.device, name); }

    // The pixel at a world point, y from the bottom.
    std::array<unsigned char, 4> PixelAt(const Pt3d &point) {
        double sx = 0, sy = 0;
        vwWorldToScreen(point, sx, sy);
        return yvd_test::GlPixel(static_cast<int>(sx), 100 - 1 - static_cast<int>(sy));
    }

    // Any pixel of the colour within two pixels of a world point.
    bool ColourNear(const Pt3d &point, unsigned char r, unsigned char g, unsigned char b) {
        double sx = 0, sy = 0;
        vwWorldToScreen(point, sx, sy);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const auto pixel = yvd_test::GlPixel(static_cast<int>(sx) + dx,
                                                     100 - 1 - static_cast<int>(sy) + dy);
                if (pixel[0] == r && pixel[1] == g && pixel[2] == b)
                    return true;
            }
        return false;
    }

    tinrecord *tin = nullptr;
};

} // namespace

TEST_F(TinDisplayListTest, TrianglesOfShownTinsAreDrawnThroughTheRebuild) {
    g_trianglesatt.on = true;
    g_trianglesatt.color = zyl::Color4{255, 0, 0, 0};
    g_trianglesatt.u.line = {3, 0};
    ASSERT_FALSE(dpUpdateDisplay());
    EXPECT_TRUE(IsShown("Triangles"));
    EXPECT_TRUE(ColourNear({50, 20, 0}, 255, 0, 0));
    // Inside the triangle only the background.
    EXPECT_EQ(PixelAt({35, 35, 0})[0], 255);
    EXPECT_EQ(PixelAt({35, 35, 0})[1], 255);

    tin->visible = 0;
    dpSetDisplayFlag(24, true);
    dpUpdateDisplay();
    EXPECT_FALSE(ColourNear({50, 20, 0}, 255, 0, 0));
    g_trianglesatt.on = false;
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("Triangles"));
}

TEST_F(TinDisplayListTest, ExactlyOneSoilAndLandListIsShown) {
    struct Case {
        bool land;
        bool soil;
        const char *shown;
    };
    const char *lists[] = {"TinSoilAndLand", "TinSoilTypeOnly", "TinLandUseOnly"};
    for (const Case c : {Case{true, true, "TinSoilAndLand"}, Case{false, true, "TinSoilTypeOnly"},
                         Case{true, false, "TinLandUseOnly"}, Case{false, false, ""}}) {
        g_landuseatt.on = c.land;
        g_soilgroupatt.on = c.soil;
        dpSetDisplayFlag(97, true);
        dpUpdateDisplay();
        for (const char *list : lists)
            EXPECT_EQ(IsShown(list), std::string(list) == c.shown) << list << " " << c.shown;
    }
}

TEST_F(TinDisplayListTest, TrianglesWithoutSoilDataAreFilledBlackInPlanView) {
    g_soilgroupatt.on = true;
    dpUpdateDisplay();
    const auto inside = PixelAt({35, 35, 0});
    EXPECT_EQ(inside[0], 0);
    EXPECT_EQ(inside[1], 0);
    EXPECT_EQ(inside[2], 0);
    // No TIN soil data, no ids: the soil map is left empty.
    EXPECT_TRUE(dpSoilTypeMap().empty());
    const auto outside = PixelAt({90, 90, 0});
    EXPECT_EQ(outside[0], 255);
}

TEST_F(TinDisplayListTest, ContourMethodsDrawFillsAndLinesAndATooLargeTinRevertsToLines) {
    functionrec *dataset = tin->vertices.scalarDatasets.GetActiveFunction();
    ASSERT_NE(dataset, nullptr);
    cnNewDatasetContourOptions(*dataset);
    cnContourOptions &options = *dataset->contourOptions;
    // One colour: a fill paints the whole triangle in it; the only inner
    // level runs from (50, 20) to (50, 50).
    options.ramptype = 0;
    options.color = {0, 0, 255};
    options.intervaltype = 2;
    options.values = {0, 30, 60};
    options.numinterval = 2;
    // No colours yet, as a new dataset's record: drawing gives it its ramp's.
    ASSERT_TRUE(options.colors.empty());
    for (vertexrec *v = tin->vertices.head; v; v = v->next)
        v->activeValue = v->x == 80 ? 60 : 0;
    struct Case {
        int method;
        bool fillSizeOk;
        bool fill;
        bool lines;
        int methodAfter;
    };
    const Case cases[] = {
        {0, true, false, true, 0},
        {1, true, true, false, 1},
        {2, true, true, true, 2},
        // Too many triangles for a fill: linear contours from then on.
        {1, false, false, true, 0},
        {2, false, false, true, 0},
    };
    for (const Case &c : cases) {
        yvd_test::CapturedMessages messages;
        // Only the count is read by the fill budget.
        if (!c.fillSizeOk)
            tin->triangles.count = 103079216;
        // A TIN's line contours leave its contour list built.
        tin->contours.reset();
        options.contourmethod = c.method;
        dpSetDisplayFlag(14, true);
        dpUpdateDisplay();
        tin->triangles.count = 1;
        EXPECT_TRUE(IsShown("TIN Contours"));
        const auto inside = PixelAt({35, 35, 0});
        EXPECT_EQ(inside[0] == 0 && inside[1] == 0 && inside[2] == 255, c.fill) << c.method;
        EXPECT_EQ(tin->contours != nullptr, c.lines) << c.method << " " << c.fillSizeOk;
        EXPECT_EQ(options.contourmethod, c.methodAfter);
        EXPECT_EQ(messages.Texts().size(), c.fillSizeOk ? 0u : 1u);
    }
    // Contours not shown hide the list.
    options.contoursatt.on = false;
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("TIN Contours"));
}

TEST_F(TinDisplayListTest, TrianglesAndContoursOfATinAreDrawnThroughTheRebuild) {
    // Values 0, 0 and 60: the level 30 runs from (50, 20) to (50, 50).
    functionrec *dataset = tin->vertices.scalarDatasets.GetActiveFunction();
    ASSERT_NE(dataset, nullptr);
    cnNewDatasetContourOptions(*dataset);
    cnContourOptions &options = *dataset->contourOptions;
    options.intervaltype = 2;
    options.values = {30};
    options.numinterval = 1;
    options.ramptype = 0;
    options.color = {0, 160, 0};
    options.linethickness = 3;
    g_trianglesatt.on = true;
    g_trianglesatt.color = zyl::Color4{255, 0, 0, 0};
    g_trianglesatt.u.line = {1, 0};
    for (vertexrec *v = tin->vertices.head; v; v = v->next)
        v->activeValue = v->x == 80 ? 60 : 0;
    dpSetDisplayFlag(0, true);
    ASSERT_FALSE(dpUpdateDisplay());
    EXPECT_TRUE(IsShown("Triangles"));
    EXPECT_TRUE(IsShown("TIN Contours"));
    EXPECT_TRUE(ColourNear({50, 35, 0}, 0, 160, 0));
    EXPECT_FALSE(ColourNear({35, 35, 0}, 0, 160, 0));
    EXPECT_TRUE(ColourNear({20, 50, 0}, 255, 0, 0));
}

TEST_F(TinDisplayListTest, ATriangleWithATinyHorizontalNormalCountsAsFlat) {
    g_flattrianglesatt.on = true;
    const double tolerance = dpElevationTolerance;
    dpElevationTolerance = 0.001;
    struct Case {
        double rise;
        bool flat;
    };
    // Corners 0.1 apart: a rise of 0.005 is above the tolerance, yet the
    // unnormalised normal's horizontal part is 0.1 * 0.005.
    for (const Case c : {Case{0.0, true}, Case{0.005, true}, Case{0.02, false}}) {
        yvd_test::ClearTin(*tin);
        auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {0, 0.1, 0}, {0.1, 0, c.rise}});
        yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
        dpSetDisplayFlag(15, true);
        yvd_test::StartGlCallLog();
        dpUpdateDisplay();
        yvd_test::StopGlCallLog();
        EXPECT_EQ(yvd_test::CountGlCalls("glVertex3d") > 0, c.flat) << c.rise;
    }
    dpElevationTolerance = tolerance;
}

TEST_F(TinDisplayListTest, CircumcirclesAreDrawnInPlanViewThroughTheCorners) {
    g_circumcirclesatt.on = true;
    g_circumcirclesatt.color = zyl::Color4{0, 160, 0, 0};
    dpUpdateDisplay();
    EXPECT_TRUE(IsShown("Circumcircles"));
    // Centre (50, 50), radius 30 * sqrt(2): the circle's top and right, not
    // its centre.
    const double r = 30 * std::sqrt(2.0);
    EXPECT_TRUE(ColourNear({50, 50 + r, 0}, 0, 160, 0));
    EXPECT_TRUE(ColourNear({50 + r, 50, 0}, 0, 160, 0));
    EXPECT_FALSE(ColourNear({50, 50, 0}, 0, 160, 0));
}

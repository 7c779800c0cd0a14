#include "shared/datasets/Gages.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydraulics/UrbanStormDrain/SwmmNodeAttClasses.h"
#include "source/display/EDispAtt.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpMapDisplaySwitches.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/gl/dpSceneDraw.h"
#include "support/GlCanvasTest.h"
#include "support/NamedListShown.h"
#include "support/ProgramCoverages.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using yvd_test::ProgramCoverages;

const zyl::Color4 kMapRed{255, 0, 0, 0};
const zyl::Color4 kMapBlue{0, 0, 255, 0};

// A white 100 x 100 canvas showing the plan box (0, 0) to (100, 100), the
// rebuild-all mark set.
class MapDisplayListTest : public yvd_test::GlCanvasTest {
  protected:
    MapDisplayListTest() : GlCanvasTest(100, 100) {
        canvas.device.SetBackgroundColor(0x00FFFFFF);
        vwFitViewToBox(1, true, 0, 0, -10, 100, 100, 10, false);
        gaGages().settings.showGages = gaGages().settings.showVectors =
            gaGages().settings.showNames = false;
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
    }
    ~MapDisplayListTest() override {
        gaGages() = GageState();
        g_fillfeaturepolygons = fillPolygons;
        dpFeaturePolygonTransparency(transparency, true);
        dpClearDisplayFlags();
    }

    bool IsShown(const std::string &name) { return yvd_test::NamedListShown(canvas.device, name); }

    // The pixel at a world point.
    static std::array<unsigned char, 3> PixelAt(const Pt3d &point) {
        double sx = 0, sy = 0;
        vwWorldToScreen(point, sx, sy);
        const auto pixel = yvd_test::GlPixel(static_cast<int>(std::floor(sx)),
                                             100 - 1 - static_cast<int>(std::floor(sy)));
        return {pixel[0], pixel[1], pixel[2]};
    }
    // Any pixel of the colour within `reach` pixels of a world point.
    static bool ColourNear(const Pt3d &point, const zyl::Color4 &colour, int reach) {
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy)
                if (PixelAt({point.x + dx, point.y + dy, 0}) == Rgb(colour))
                    return true;
        return false;
    }
    static std::array<unsigned char, 3> Rgb(const zyl::Color4 &colour) {
        return {colour.r, colour.g, colour.b};
    }

    // An active coverage of the type holding the square polygon 20 to 80.
    static zyl::coveragerec *SquarePolygonCoverage(int type) {
        zyl::coveragerec *coverage = ProgramCoverages::Add(type, true);
        ProgramCoverages::Arc(coverage, 0,
                              {{20, 20, 0}, {20, 80, 0}, {80, 80, 0}, {80, 20, 0}, {20, 20, 0}});
        feBuildPolysFromSelectedArcs(true, coverage);
        return coverage;
    }

    yvd_test::SavedDisplayAttributes saved{
        &g_genericpolyatt,   &g_boundaryfeatureatt,     &g_lakepolyatt,
        &g_genericarcatt,    &g_streamfeatureatt,       &g_lakefeaturearcatt,
        &g_ridgefeatureatt,  &g_drainagepipefeatureatt, &g_GsshaPipeAtt,
        &g_trapedgesatt,     &g_breakpointedgesatt,     &g_SuperLinkNumAtt,
        &g_featurepointatt,  &g_featurearcpointatt,     &g_linkbreaksatt,
        &g_weirsatt,         &g_featureterminusatt,     &g_routeptatt,
        &g_basincentroidatt, &g_thiessenpolygonsatt,    &g_stormgageatt,
        &g_temporalgageatt};
    bool fillPolygons = g_fillfeaturepolygons;
    int transparency = dpFeaturePolygonTransparency(0, false);
    ProgramCoverages coverages;
};

const char *const kFeatureLists[] = {
    "FeaturePolygonsFilled", "FeaturePolygons",  "FeatureArcs",          "FeatureArcAtts",
    "FeaturePoints",         "LinkBreakPoints",  "WeirPoints",           "FeatureTermini",
    "FeatureRoutePts",       "StormDrainPoints", "FeatureBasinCentroids"};

} // namespace

TEST_F(MapDisplayListTest, WithoutCoveragesOnlyTheThiessenPolygonsListIsShown) {
    for (zyl::displayattribute *attribute :
         {&g_genericpolyatt, &g_genericarcatt, &g_trapedgesatt, &g_featurepointatt,
          &g_linkbreaksatt, &g_weirsatt, &g_featureterminusatt, &g_routeptatt, &g_basincentroidatt,
          &g_thiessenpolygonsatt})
        attribute->on = true;
    g_fillfeaturepolygons = true;
    EDispAttSymbol &stormDrainNodes = SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt();
    const bool stormDrainShown = stormDrainNodes.GetDisplay();
    stormDrainNodes.SetDisplay(true);
    ASSERT_FALSE(dpUpdateDisplay());
    for (const char *list : kFeatureLists)
        EXPECT_FALSE(IsShown(list)) << list;
    EXPECT_FALSE(IsShown("ArcShapes"));
    EXPECT_TRUE(IsShown("ThiessenPolygons"));

    // A coverage, even an empty one, shows the feature lists whose
    // attributes are on.
    ProgramCoverages::Add(17, true);
    dpSetDisplayFlag(95, true);
    dpUpdateDisplay();
    for (const char *list : {"FeaturePolygonsFilled", "FeaturePolygons", "FeatureArcs",
                             "FeatureArcAtts", "FeaturePoints", "StormDrainPoints"})
        EXPECT_TRUE(IsShown(list)) << list;
    // The coverage basin centroids also need computed basin data.
    EXPECT_FALSE(IsShown("FeatureBasinCentroids"));
    g_thiessenpolygonsatt.on = false;
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("ThiessenPolygons"));
    stormDrainNodes.SetDisplay(stormDrainShown);
}

// Each list keeps its drawing until its own flag (or the coverage group)
// asks for a rebuild.
TEST_F(MapDisplayListTest, ListsAreRebuiltOnlyWhenTheirFlagIsSet) {
    struct Case {
        const char *list;
        unsigned flag;
        zyl::displayattribute *attribute;
        Pt3d probe;
    };
    zyl::coveragerec *coverage = SquarePolygonCoverage(0);
    fpointrec *outlet = nullptr;
    const Pt3d outletAt(50, 50, 0);
    feNewFeaturePoint(coverage, outlet, 'p', &outletAt);
    ProgramCoverages::SetPointType(outlet, 5);
    g_fillfeaturepolygons = false;
    g_genericarcatt.u.line = {5, 0};
    g_featurepointatt.u.point.radius = 6;
    g_featureterminusatt.u.symbol = {0, 0, 12};
    for (const Case c : {Case{"FeatureArcs", 64, &g_genericarcatt, {20, 50, 0}},
                         Case{"FeaturePoints", 68, &g_featurepointatt, {50, 50, 0}},
                         Case{"FeatureTermini", 73, &g_featureterminusatt, {50, 50, 0}}}) {
        for (zyl::displayattribute *attribute :
             {&g_genericpolyatt, &g_boundaryfeatureatt, &g_lakepolyatt, &g_genericarcatt,
              &g_streamfeatureatt, &g_featurepointatt, &g_featurearcpointatt, &g_featureterminusatt,
              &g_routeptatt})
            attribute->on = attribute == c.attribute;
        c.attribute->color = kMapRed;
        dpSetDisplayFlag(0, true);
        dpUpdateDisplay();
        EXPECT_TRUE(IsShown(c.list)) << c.list;
        EXPECT_EQ(PixelAt(c.probe), Rgb(kMapRed)) << c.list;

        c.attribute->color = kMapBlue;
        dpUpdateDisplay();
        EXPECT_EQ(PixelAt(c.probe), Rgb(kMapRed)) << c.list;
        dpSetDisplayFlag(c.flag, true);
        dpUpdateDisplay();
        EXPECT_EQ(PixelAt(c.probe), Rgb(kMapBlue)) << c.list;

        c.attribute->color = kMapRed;
        dpSetDisplayFlag(95, true);
        dpUpdateDisplay();
        EXPECT_EQ(PixelAt(c.probe), Rgb(kMapRed)) << c.list;
    }
}

TEST_F(MapDisplayListTest, FilledPolygonsFollowThePolygonTransparency) {
    SquarePolygonCoverage(17);
    g_fillfeaturepolygons = true;
    g_genericpolyatt.on = true;
    g_genericpolyatt.color = kMapRed;
    g_genericarcatt.on = g_featurepointatt.on = g_featurearcpointatt.on = false;
    struct Case {
        int transparency;
        std::array<unsigned char, 3> inside;
    };
    for (const Case c : {Case{0, Rgb(kMapRed)}, Case{100, {255, 255, 255}}}) {
        dpFeaturePolygonTransparency(c.transparency, true);
        dpSetDisplayFlag(61, true);
        dpUpdateDisplay();
        EXPECT_TRUE(IsShown("FeaturePolygonsFilled"));
        EXPECT_EQ(PixelAt({50, 50, 0}), c.inside) << c.transparency;
        EXPECT_EQ(PixelAt({10, 10, 0}), Rgb({255, 255, 255, 0})) << c.transparency;
    }
    // Filling switched off keeps only the outline list.
    g_fillfeaturepolygons = false;
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("FeaturePolygonsFilled"));
    EXPECT_TRUE(IsShown("FeaturePolygons"));
}

TEST_F(MapDisplayListTest, GagesAreShownWhileAnyOfTheirSettingsIsOn) {
    gagerec *gage = gaCreateGage();
    gage->location = {50, 50, 0};
    gage->color = kMapRed;
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("DisplayGages"));

    gaGages().settings.showGages = true;
    dpSetDisplayFlag(79, true);
    dpUpdateDisplay();
    EXPECT_TRUE(IsShown("DisplayGages"));
    EXPECT_TRUE(ColourNear({50, 50, 0}, kMapRed, 6));

    // A moved gage shows once its flag is set.
    gage->location = {20, 20, 0};
    dpUpdateDisplay();
    EXPECT_TRUE(ColourNear({50, 50, 0}, kMapRed, 6));
    dpSetDisplayFlag(79, true);
    dpUpdateDisplay();
    EXPECT_TRUE(ColourNear({20, 20, 0}, kMapRed, 6));
    EXPECT_FALSE(ColourNear({50, 50, 0}, kMapRed, 6));
}

TEST_F(MapDisplayListTest, RainGageListFollowsEitherGageAttribute) {
    for (const bool storm : {false, true})
        for (const bool temporal : {false, true}) {
            g_stormgageatt.on = storm;
            g_temporalgageatt.on = temporal;
            dpSetDisplayFlag(77, true);
            dpUpdateDisplay();
            EXPECT_EQ(IsShown("RainGage"), storm || temporal) << storm << temporal;
        }
}

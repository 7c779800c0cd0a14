#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnContourColorWalk.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/gl/dpSceneDraw.h"
#include "source/scatter/scContourSettings.h"
#include "source/scatter/scDisplaySwitches.h"
#include "source/scatter/scatterrec.h"
#include "support/GlCanvasTest.h"
#include "support/NamedListShown.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

// One red scatter set of one point at (50, 50), first in the program's
// list, over a white 100 x 100 canvas showing (0, 0) to (100, 100).
class ScatterDisplayListTest : public yvd_test::GlCanvasTest {
  protected:
    ScatterDisplayListTest() : GlCanvasTest(100, 100) {
        canvas.device.SetBackgroundColor(0x00FFFFFF);
        vwFitViewToBox(1, true, 0, 0, -10, 100, 100, 10, false);
        point.x = point.y = 50;
        set.vertices.head = &point;
        set.vertices.count = 1;
        set.size = 12;
        set.color = zyl::Color4{255, 0, 0, 0};
        scScatterSetList = &set;
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
    }
    ~ScatterDisplayListTest() override {
        set.vertices.head = nullptr;
        scScatterSetList = nullptr;
        scActiveScatterSet = nullptr;
        scGetDisplaySwitches() = scDisplaySwitches();
        scContourSettings() = scScatterContourSettings();
        dpClearDisplayFlags();
    }

    bool IsShown(const std::string &name) { return yvd_test::NamedListShown(canvas.device, name); }

    static std::array<unsigned char, 3> Rgb(const zyl::Color4 &colour) {
        return {colour.r, colour.g, colour.b};
    }
    static std::array<unsigned char, 3> PixelAt(const Pt3d &at) {
        double sx = 0, sy = 0;
        vwWorldToScreen(at, sx, sy);
        const auto pixel = yvd_test::GlPixel(static_cast<int>(std::floor(sx)),
                                             100 - 1 - static_cast<int>(std::floor(sy)));
        return {pixel[0], pixel[1], pixel[2]};
    }
    static std::array<unsigned char, 3> CentrePixel() {
        const auto pixel = yvd_test::GlPixel(50, 49);
        return {pixel[0], pixel[1], pixel[2]};
    }

    vertexrec point{};
    scatterrec set;
};

} // namespace

TEST_F(ScatterDisplayListTest, PointSymbolsOfShownSetsAreDrawnInTheSetsColour) {
    ASSERT_FALSE(dpUpdateDisplay());
    EXPECT_TRUE(IsShown("ScatterData"));
    EXPECT_EQ(CentrePixel(), (std::array<unsigned char, 3>{255, 0, 0}));

    // A hidden set goes with the next rebuild of its list.
    set.visible = false;
    dpUpdateDisplay();
    EXPECT_EQ(CentrePixel(), (std::array<unsigned char, 3>{255, 0, 0}));
    dpSetDisplayFlag(45, true);
    dpUpdateDisplay();
    EXPECT_TRUE(IsShown("ScatterData"));
    EXPECT_EQ(CentrePixel(), (std::array<unsigned char, 3>{255, 255, 255}));

    scGetDisplaySwitches().pointSymbols = false;
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("ScatterData"));
}

TEST_F(ScatterDisplayListTest, ListsFollowTheirSwitchesAndNeedScatterSets) {
    struct Case {
        bool symbols;
        bool numbers;
        bool values;
        bool contours;
        bool activeSet;
    };
    for (const bool withSets : {true, false}) {
        scScatterSetList = withSets ? &set : nullptr;
        for (const Case c :
             {Case{true, false, false, false, false}, Case{false, true, false, false, false},
              Case{false, false, true, true, false}, Case{false, false, false, true, true}}) {
            scDisplaySwitches &switches = scGetDisplaySwitches();
            switches.pointSymbols = c.symbols;
            switches.pointNumbers.on = c.numbers;
            switches.pointValues.on = c.values;
            scContourSettings().showContours = c.contours;
            scActiveScatterSet = c.activeSet ? &set : nullptr;
            dpSetDisplayFlag(99, true);
            dpUpdateDisplay();
            EXPECT_EQ(IsShown("ScatterData"), withSets && c.symbols);
            EXPECT_EQ(IsShown("ScatDataVertexNums"), withSets && c.numbers);
            EXPECT_EQ(IsShown("ScatDataVertexScalars"), withSets && c.values);
            // The contours need the active set, not the list.
            EXPECT_EQ(IsShown("ScatterContours"), c.contours && c.activeSet);
        }
    }
    // A hidden active set shows no contours.
    set.visible = false;
    dpUpdateDisplay();
    EXPECT_FALSE(IsShown("ScatterContours"));
}

TEST_F(ScatterDisplayListTest, ContoursColourTheActiveSetsPointsThroughItsDatasetsRamp) {
    vertexrec high{};
    high.x = 20;
    high.y = 50;
    high.activeValue = 10;
    point.next = &high;
    set.vertices.count = 2;
    functionrec *dataset = fnNewFunction(&set.vertices.scalarDatasets, 109, nullptr, 0);
    set.vertices.scalarDatasets.SetActiveFunction(dataset);
    dataset->SetMin(0);
    dataset->SetMax(10);
    scActiveScatterSet = &set;
    scContourSettings().showContours = true;
    scGetDisplaySwitches().pointSymbols = false;

    dpUpdateDisplay();
    EXPECT_TRUE(IsShown("ScatterContours"));
    // The ramp of the dataset's own contour options, current after the draw.
    cnSetContourRamp();
    zyl::Color4 lowColour, highColour;
    grRampColor4(0, lowColour);
    grRampColor4(1, highColour);
    EXPECT_NE(Rgb(lowColour), Rgb(highColour));
    EXPECT_EQ(PixelAt({50, 50, 0}), Rgb(lowColour));
    EXPECT_EQ(PixelAt({20, 50, 0}), Rgb(highColour));

    point.next = nullptr;
    fnDeleteAllFunctions(&set.vertices.scalarDatasets);
    cnSetCurrentContourOptions(cnGetGeneralContourOptions());
}

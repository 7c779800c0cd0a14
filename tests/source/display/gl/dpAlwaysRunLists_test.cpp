#include "source/display/gl/dpAlwaysRunLists.h"

#include "Shared1/opengl/DisplayList.h"
#include "shared/feature/ArcRepair.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeLabels.h"
#include "source/display/gl/dpSceneDraw.h"
#include "support/GlCanvasTest.h"
#include "support/NamedListShown.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class AlwaysRunListsTest : public yvd_test::GlCanvasTest {
  protected:
    AlwaysRunListsTest() {
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
        g_displaytree = 1;
    }
    ~AlwaysRunListsTest() override {
        tiSetActiveTree(nullptr, false);
        g_displaytree = 0;
        dpClearDisplayFlags();
        dpClearOutletLabels();
    }

    bool ListShown(const std::string &name) {
        return yvd_test::NamedListShown(canvas.device, name);
    }
};

} // namespace

TEST_F(AlwaysRunListsTest, TheTreeListShowsWhileTheActiveTreeHasARootElement) {
    dpUpdateDisplay();
    EXPECT_FALSE(ListShown("HecTree"));

    auto tree = std::make_shared<HydroTree>();
    auto node = std::make_shared<TreeNode>();
    node->object = std::make_shared<TreeObject>();
    node->object->kind = TreeElementKind::Outlet;
    node->object->name = "Outlet 1";
    node->downstream = &tree->root;
    tree->root.firstChild = node;
    tiSetActiveTree(tree, false);
    dpSetDisplayFlag(93, true);
    dpUpdateDisplay();
    EXPECT_TRUE(ListShown("HecTree"));
    // The rebuild listed the outlet for its label.
    ASSERT_EQ(dpListedOutletLabels().size(), 1u);
    EXPECT_EQ(dpListedOutletLabels()[0].text, "Outlet 1");

    tiSetActiveTree(nullptr, false);
    dpUpdateDisplay();
    EXPECT_FALSE(ListShown("HecTree"));
}

TEST_F(AlwaysRunListsTest, TheSymbolAndFlowLegendsShowWithTheirSwitchesAndData) {
    zyl::coveragerec *coverage =
        feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "land use", 0);
    feSetCoverageType(coverage, 1, true);
    struct Case {
        bool legendOn;
        bool coverageShown;
        bool listShown;
    };
    for (const Case c :
         {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        g_landuselegend = c.legendOn;
        coverage->visible = c.coverageShown;
        dpSetDisplayFlag(84, true);
        dpUpdateDisplay();
        EXPECT_EQ(ListShown("LandUseLegend"), c.listShown) << c.legendOn << c.coverageShown;
        EXPECT_FALSE(ListShown("SoilGroupLegend")) << "no soil type coverage";
    }

    g_flowdistanceatt.on = true;
    dpSetDisplayFlag(84, true);
    dpUpdateDisplay();
    EXPECT_FALSE(ListShown("FlowDistanceLegend")) << "no basin data";
    flCoverageBasinDataMark() = true;
    dpSetDisplayFlag(84, true);
    dpUpdateDisplay();
    EXPECT_TRUE(ListShown("FlowDistanceLegend"));

    flCoverageBasinDataMark() = false;
    g_flowdistanceatt.on = false;
    g_landuselegend = false;
    feDeleteAllCoverages(&feCoverageList());
}

TEST_F(AlwaysRunListsTest, TheDrawingObjectListsShowWhileTheyHoldObjectsOfASwitchedOnKind) {
    dpUpdateDisplay();
    for (const char *name : {"MapLines", "MapRects", "MapText"})
        EXPECT_FALSE(ListShown(name)) << name << " without objects";
    g_maplines.emplace_back();
    g_maprects.emplace_back();
    g_maptexts.emplace_back();
    struct Case {
        bool lines, rects, ovals, texts;
    };
    for (const Case c : {Case{true, true, false, true}, Case{false, false, true, false},
                         Case{false, false, false, false}}) {
        g_displaymapline = c.lines;
        g_displaymaprect = c.rects;
        g_displaymapoval = c.ovals;
        g_displaymaptext = c.texts;
        dpSetDisplayFlag(0, true);
        dpUpdateDisplay();
        EXPECT_EQ(ListShown("MapLines"), c.lines);
        EXPECT_EQ(ListShown("MapRects"), c.rects || c.ovals);
        EXPECT_EQ(ListShown("MapText"), c.texts);
    }
    g_displaymapline = g_displaymaprect = g_displaymapoval = g_displaymaptext = true;
    mwFreeAllMapObjects();
}

TEST_F(AlwaysRunListsTest, ARelayoutRequestLaysTheTreeOutAgainWhenItsListIsRebuilt) {
    auto tree = std::make_shared<HydroTree>();
    auto outlet = std::make_shared<Terminus>();
    outlet->iconPos = Pt3d(7, 8, 0);
    tree->outlets.push_back(outlet);
    auto drawn = std::make_shared<TreeNode>();
    drawn->object = std::make_shared<TreeObject>();
    drawn->downstream = &tree->root;
    tree->root.firstChild = drawn;
    tiSetActiveTree(tree, false);
    dpUpdateDisplay();
    EXPECT_EQ(tree->root.firstChild, drawn) << "no request, no re-layout";

    dpSetDisplayFlag(93, true);
    dpSetDisplayFlag(101, true);
    dpUpdateDisplay();
    ASSERT_NE(tree->root.firstChild, drawn);
    EXPECT_EQ(tree->root.firstChild->object->location, Pt3d(7, 8, 0));
    EXPECT_FALSE(dpTakeTreeRelayoutRequest()) << "the request was taken";
}

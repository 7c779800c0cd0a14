#include "source/display/seTreeObjectPick.h"

#include "shared/plot/EPlotHydrograph.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/tiEditModelParameters.h"
#include "source/Main/frameCurrentModule.h"
#include "source/Main/frameSelectTool.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seHydrographSelection.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seTreeSelection.h"
#include "source/properties/peDragSelectedObjects.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/HydroTreeFixture.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TreeHydrographIcon IconAt(int left, int top) { return {true, left, top, left + 10, top + 10}; }

// A plan view of 10 pixels per world unit, symbols of 5 pixels, the tree
// drawn in the hydrologic modelling module; the model and plot hooks count
// their calls.
class TreeObjectPick : public ::testing::Test {
  protected:
    void SetUp() override {
        seClearAllSelections(true);
        vwCurrentView().scaleX = vwCurrentView().scaleY = 10;
        for (zyl::displayattribute *attribute :
             {&g_outlettreeatt, &g_reservoirtreeatt, &g_basintreeatt, &g_diversiontreeatt}) {
            attribute->on = true;
            attribute->u.symbol.size = 5;
        }
        g_displaytree = 1;
        g_displayhydroicons = 1;
        frameCurrentModuleHook() = [this] { return module; };
        frameSetToolState(0);
        tiEditModelParametersHook() = [this] { ++edits; };
        tiModelParameterWindowOpenHook() = [this] { return windowOpen; };
        EPlotHydrographOpenNewHook() = [this] { ++plots; };
        peDragSelectedObjectsHook() = [this](const Pt2i &, int) { ++drags; };
    }
    void TearDown() override {
        seClearAllSelections(true);
        seClearSelectedHydrographs(true);
        vwCurrentView() = {};
        g_displaytree = savedDisplayTree;
        g_displayhydroicons = savedHydroIcons;
        frameCurrentModuleHook() = nullptr;
        frameSetToolState(0);
        tiEditModelParametersHook() = nullptr;
        tiModelParameterWindowOpenHook() = nullptr;
        EPlotHydrographOpenNewHook() = nullptr;
        peDragSelectedObjectsHook() = nullptr;
    }
    diversionrec *Diversion(Terminus *from, const Pt3d &icon) {
        auto diversion = std::make_shared<diversionrec>();
        diversion->iconPos = icon;
        from->leavingDiversions.push_back(diversion);
        return diversion.get();
    }

    int module = 3;
    bool windowOpen = false;
    int edits = 0, plots = 0, drags = 0;
    int savedDisplayTree = g_displaytree;
    int savedHydroIcons = g_displayhydroicons;
    yvd_test::SavedDisplayAttributes saved{&g_outlettreeatt, &g_reservoirtreeatt, &g_basintreeatt,
                                           &g_diversiontreeatt};
    yvd_test::CapturedMessages messages;
    yvd_test::HydroTreeFixture tree;
};

TEST_F(TreeObjectPick, SelectAllHydrographsGoesOutletByOutletAndAddsEachOnce) {
    Terminus *a = tree.Outlet();
    Terminus *b = tree.Outlet(a);
    DrainageUnit *basinA = tree.Basin(a, 1);
    DrainageUnit *withoutHydrograph = tree.Basin(a, 1, 2);
    DrainageUnit *basinB = tree.Basin(b, 1, 3);
    basinA->hydrograph.present = basinB->hydrograph.present = true;
    a->hydrographs[1].present = true;
    b->hydrographs[0].present = true;
    diversionrec *leaving = Diversion(a, Pt3d());
    leaving->hydrograph.present = true;
    auto fromBasin = std::make_shared<diversionrec>();
    fromBasin->hydrograph.present = true;
    basinB->diversions.push_back(fromBasin);
    (void)withoutHydrograph;

    seToggleDiversionHydrograph(fromBasin.get(), true);
    seSelectAllHydrographs();
    seSelectAllHydrographs();
    const auto &list = g_selhydrographlist;
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].diversion, fromBasin.get()) << "already listed: kept in its place";
    EXPECT_EQ(list[1].basin, basinA);
    EXPECT_EQ(list[2].outlet2, a);
    EXPECT_EQ(list[3].diversion, leaving);
    EXPECT_EQ(list[4].basin, basinB);
    EXPECT_EQ(list[5].outlet1, b);
}

TEST_F(TreeObjectPick, OutletHydrographIconsToggleTheirOwnKey) {
    Terminus *outlet = tree.Outlet();
    outlet->hydrographs[0] = IconAt(0, 0);
    outlet->hydrographs[1] = IconAt(20, 0);
    Terminus *picked = nullptr;
    EXPECT_FALSE(sePickOutletHydrograph(picked, Pt2i(20, 5), true)) << "the second icon's place";
    ASSERT_TRUE(sePickOutletHydrograph2(picked, Pt2i(20, 5), true));
    EXPECT_EQ(picked, outlet);
    ASSERT_TRUE(sePickOutletHydrograph(picked, Pt2i(10, 10), true)) << "edges included";
    ASSERT_EQ(seCountSelectedHydrographs(), 2);
    EXPECT_EQ(g_selhydrographlist[0].outlet2, outlet);
    EXPECT_EQ(g_selhydrographlist[1].outlet1, outlet);
    sePickOutletHydrograph(picked, Pt2i(5, 5), false);
    EXPECT_EQ(seCountSelectedHydrographs(), 2) << "listed, removal not allowed";
    sePickOutletHydrograph(picked, Pt2i(5, 5), true);
    EXPECT_EQ(seCountSelectedHydrographs(), 1);
    outlet->hydrographs[1].present = false;
    EXPECT_FALSE(sePickOutletHydrograph2(picked, Pt2i(20, 5), true)) << "no such hydrograph";
}

TEST_F(TreeObjectPick, TheNearestShownDiversionIsToggled) {
    Terminus *outlet = tree.Outlet();
    diversionrec *near = Diversion(outlet, Pt3d(1, 0, 0));
    diversionrec *far = Diversion(outlet, Pt3d(1.4, 0, 0));
    diversionrec *picked = nullptr;
    ASSERT_TRUE(sePickDiversion(picked, Pt2i(11, 0), true));
    EXPECT_EQ(picked, near);
    ASSERT_TRUE(sePickDiversion(picked, Pt2i(13, 0), true));
    EXPECT_EQ(picked, far);
    EXPECT_EQ(seCountSelectedDiversions(), 2);
    sePickDiversion(picked, Pt2i(13, 0), true);
    EXPECT_EQ(g_seldiversionlist.Items(), std::vector<diversionrec *>{near});
    EXPECT_FALSE(sePickDiversion(picked, Pt2i(30, 0), true)) << "outside the symbol box";
    g_diversiontreeatt.on = false;
    EXPECT_FALSE(sePickDiversion(picked, Pt2i(11, 0), true)) << "diversions hidden";
}

TEST_F(TreeObjectPick, AFollowUpSetsTheModuleToolThenEditsOrDrags) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    struct Case {
        int module;
        bool tin;
        int basinTool, outletTool, diversionTool;
    };
    // -1: the module has no tool for the kind and the state stays 99.
    for (const Case &c :
         {Case{0, false, -1, 3, -1}, Case{0, true, -1, 12, -1}, Case{1, true, 22, 12, -1},
          Case{1, false, 22, 3, -1}, Case{2, false, 10, 3, -1}, Case{3, false, 28, 27, 29},
          Case{6, false, -1, -1, -1}}) {
        module = c.module;
        tnSetActiveTin(c.tin ? tin : nullptr, tnTinList());
        const auto expect = [](int tool) { return tool < 0 ? 99 : tool; };
        frameSetToolState(99);
        seOnBasinPicked(nullptr, Pt2i(), false);
        EXPECT_EQ(frameGetToolState(), expect(c.basinTool)) << c.module << c.tin;
        frameSetToolState(99);
        seOnOutletPicked(nullptr, Pt2i(), false);
        EXPECT_EQ(frameGetToolState(), expect(c.outletTool)) << c.module << c.tin;
        frameSetToolState(99);
        seOnDiversionPicked(nullptr, Pt2i(), false);
        EXPECT_EQ(frameGetToolState(), expect(c.diversionTool)) << c.module << c.tin;
    }
    EXPECT_EQ(drags, 21);
    EXPECT_EQ(edits, 0);
    seOnBasinPicked(nullptr, Pt2i(), true);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(drags, 21) << "editing, not dragging";
    tnDeleteAllTins(tnTinList());
}

TEST_F(TreeObjectPick, TheTreePickTriesOutletsBasinsDiversionsThenHydrographs) {
    Terminus *outlet = tree.OutletAt(Pt3d(1, 0, 0));
    DrainageUnit *basin = tree.Basin(outlet, 1);
    basin->iconPos = Pt3d(1, 0, 0);
    diversionrec *diversion = Diversion(outlet, Pt3d(1, 0, 0));
    basin->hydrograph = IconAt(50, 50);
    diversion->hydrograph = IconAt(50, 50);

    EXPECT_EQ(sePickTreeObject(Pt2i(10, 0), false), 1);
    EXPECT_TRUE(seIsOutletSelected(outlet));
    EXPECT_EQ(frameGetToolState(), 27);
    EXPECT_EQ(drags, 1);
    outlet->hasIconPos = false;
    EXPECT_EQ(sePickTreeObject(Pt2i(10, 0), false), 1);
    EXPECT_TRUE(seIsBasinSelected(basin));
    g_basintreeatt.on = false;
    EXPECT_EQ(sePickTreeObject(Pt2i(10, 0), false), 1);
    EXPECT_EQ(seCountSelectedDiversions(), 1);
    EXPECT_EQ(frameGetToolState(), 29);

    // A basin's hydrograph icon wins over a diversion's in the same place.
    EXPECT_EQ(sePickTreeObject(Pt2i(55, 55), false), 1);
    ASSERT_EQ(seCountSelectedHydrographs(), 1);
    EXPECT_EQ(g_selhydrographlist[0].basin, basin);
    EXPECT_EQ(frameGetToolState(), 30);
    EXPECT_EQ(plots, 0);
    basin->hydrograph.present = false;
    EXPECT_EQ(sePickTreeObject(Pt2i(55, 55), true), 1);
    EXPECT_EQ(g_selhydrographlist.back().diversion, diversion);
    EXPECT_EQ(plots, 1) << "a double click opens a plot";

    g_displayhydroicons = 0;
    EXPECT_EQ(sePickTreeObject(Pt2i(55, 55), false), 0) << "hydrograph icons hidden";
    g_displayhydroicons = 1;
    EXPECT_EQ(sePickTreeObject(Pt2i(200, 200), false), 0) << "nothing there";
    g_displaytree = 2;
    g_diversiontreeatt.on = true;
    EXPECT_EQ(sePickTreeObject(Pt2i(10, 0), false), 0) << "the tree is not drawn";
}

TEST_F(TreeObjectPick, ADoubleClickOnlyAddsAndAnOpenParameterWindowEdits) {
    Terminus *outlet = tree.OutletAt(Pt3d(1, 0, 0));
    EXPECT_EQ(sePickTreeObject(Pt2i(10, 0), true), 1);
    EXPECT_EQ(sePickTreeObject(Pt2i(10, 0), true), 1);
    EXPECT_TRUE(seIsOutletSelected(outlet)) << "a second double click keeps it";
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(drags, 0);

    windowOpen = true;
    EXPECT_EQ(sePickTreeObject(Pt2i(10, 0), false), 1);
    EXPECT_FALSE(seIsOutletSelected(outlet)) << "a single click toggles";
    EXPECT_EQ(edits, 3);
}

TEST_F(TreeObjectPick, ShowingTheHydrographSelectionSetsItsToolOnlyInTheTreeModule) {
    module = 1;
    frameSetToolState(12);
    seShowHydrographSelection(false);
    EXPECT_EQ(frameGetToolState(), 12);
    EXPECT_EQ(plots, 0);
    module = 3;
    seShowHydrographSelection(true);
    EXPECT_EQ(frameGetToolState(), 30);
    EXPECT_EQ(plots, 1);
}

} // namespace

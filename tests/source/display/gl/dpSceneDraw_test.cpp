#include "Shared1/opengl/DisplayList.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpDisplayOrder.h"
#include "source/display/dpLegendStacking.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/dpSceneDraw.h"
#include "source/display/gl/dpSelectionHighlights.h"
#include "support/CapturedMessages.h"
#include "support/GlCanvasTest.h"
#include "support/NamedListShown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One list each of the DEM, TIN and map categories, recording the order in
// which their callbacks run and the rebuilds they make.
class SceneRebuildTest : public yvd_test::GlCanvasTest {
  protected:
    SceneRebuildTest() {
        for (const char *name : kLists) {
            saved.push_back(dpDisplayCallbackSlot(name));
            dpDisplayCallbackSlot(name) = [this, name](long) {
                ran.push_back(name);
                dpRunNamedList(name, true, [this, name] { rebuilt.push_back(name); });
                return 0;
            };
        }
        dpClearDisplayFlags();
        dpSetDisplayFlag(0, true);
    }
    ~SceneRebuildTest() override {
        for (std::size_t i = 0; i < std::size(kLists); ++i)
            dpDisplayCallbackSlot(kLists[i]) = saved[i];
        dpSelectionListBuilder() = dpBuildSelectionList;
        g_usedisporder = true;
        dpDisplayOrderNumbers().clear();
        dpDisplayOrderNames().clear();
        dpClearDisplayFlags();
    }

    // The shown lists among the fixture's own, in draw order.
    std::vector<std::string> ShownListOrder() {
        std::vector<std::string> names;
        for (const auto &list : canvas.device.DisplayLists())
            if (list->IsShown() && std::find(std::begin(kLists), std::end(kLists),
                                             list->GetName()) != std::end(kLists))
                names.push_back(list->GetName());
        return names;
    }

    bool ListShown(const std::string &name) {
        return yvd_test::NamedListShown(canvas.device, name);
    }

    std::vector<std::string> AllShownLists() {
        std::vector<std::string> names;
        for (const auto &list : canvas.device.DisplayLists())
            if (list->IsShown() && list->GetName() != "selections")
                names.push_back(list->GetName());
        return names;
    }

    static constexpr const char *kLists[] = {"DEM Contours", "Triangles", "FeatureArcs"};
    std::vector<std::string> ran;
    std::vector<std::string> rebuilt;
    std::vector<grDisplayCallback> saved;
};

} // namespace

TEST_F(SceneRebuildTest, CategoriesRunFromTheLastEntryOfTheOrderToTheFirst) {
    struct Case {
        bool useOrder;
        std::vector<std::int32_t> order;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Switch off: the default order, whatever is stored.
        {false, {1, 4, 5, 0}, {"DEM Contours", "Triangles", "FeatureArcs"}},
        // Map data on top of the TIN; an unknown category runs nothing.
        {true, {1, 4, 9, 5}, {"DEM Contours", "Triangles", "FeatureArcs"}},
        {true, {4, 1, 5}, {"DEM Contours", "FeatureArcs", "Triangles"}},
    };
    for (const Case &c : cases) {
        g_usedisporder = c.useOrder;
        dpDisplayOrderNumbers() = c.order;
        ran.clear();
        EXPECT_FALSE(dpUpdateDisplay());
        EXPECT_EQ(ran, c.expected);
        EXPECT_EQ(ShownListOrder(), c.expected);
    }
    g_usedisporder = false;
    dpDisplayOrderNumbers() = {3, 2};
    dpUpdateDisplay();
    EXPECT_EQ(dpDisplayOrderNumbers(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(SceneRebuildTest, OnlyDirtyListsAreRebuiltButTheSelectionsEveryPass) {
    int selectionBuilds = 0;
    dpSelectionListBuilder() = [&] { ++selectionBuilds; };
    dpUpdateDisplay();
    EXPECT_EQ(rebuilt.size(), 3u);
    EXPECT_FALSE(dpIsRebuildAll());

    rebuilt.clear();
    dpUpdateDisplay();
    EXPECT_TRUE(rebuilt.empty());
    dpSetDisplayFlag(24, true);
    dpUpdateDisplay();
    EXPECT_EQ(rebuilt, std::vector<std::string>{"Triangles"});
    EXPECT_EQ(selectionBuilds, 3);
    // Lists without a callback are hidden.
    for (const std::string &name : AllShownLists())
        EXPECT_TRUE(dpDisplayCallbackSlot(name)) << name;
}

TEST_F(SceneRebuildTest, AnExceptionInOneCallbackAbandonsThePass) {
    yvd_test::CapturedMessages messages;
    dpSetDisplayFlag(1, true);
    dpSetDisplayFlag(64, true);
    dpDisplayCallbackSlot("Triangles") = [](long) -> int {
        throw std::runtime_error("no triangles");
    };
    EXPECT_TRUE(dpUpdateDisplay());
    EXPECT_EQ(ran, std::vector<std::string>{"DEM Contours"});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, 2);
    EXPECT_EQ(messages.shown[0].second, "Error during display.  More information: no triangles");
    EXPECT_FALSE(dpIsRebuildAll());
    EXPECT_TRUE(dpIsListDirty("FeatureArcs"));
    EXPECT_FALSE(dpIsListDirty("DEM Contours"));
}

TEST_F(SceneRebuildTest, PrintRenderLaysTheLegendsOutAgain) {
    // Legends stack from their corners afresh on every rebuild.
    dpLegendStacking() = {40, 0, 12, 0};
    dpUpdateDisplay();
    EXPECT_EQ(dpLegendStacking(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(dpIsListDirty("tinlegend"));
    dpUpdateDisplay();
    EXPECT_FALSE(ListShown("tinlegend"));
    dpBeginPrintRender();
    dpUpdateDisplay();
    dpEndPrintRender();
    // The print pass rebuilds the TIN legend, which shows only on such a
    // pass: the next one, with its marks clear, hides it.
    EXPECT_TRUE(ListShown("tinlegend"));
    dpUpdateDisplay();
    EXPECT_FALSE(ListShown("tinlegend"));
}

#include "source/Main/frameSelectTool.h"

#include "shared/mfc/AppServices.h"
#include "shared/mfc/FrameMessages.h"
#include "shared/mfc/FrameStatusText.h"
#include "source/CeQualW2/w2PickingDialogs.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/frameSelectModuleTool.h"
#include "source/Main/frameToolCommands.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what a tool change does outside the tool state.
class ToolChange : public ::testing::Test {
  protected:
    void SetUp() override {
        frameToolWindowHooks().setCursor = [this](int kind) { cursors.push_back(kind); };
        frameToolWindowHooks().eraseWindow = [this] { ++erased; };
        FrameStatusTextHook() = [this](const std::string &text) { statusTexts.push_back(text); };
        FrameMessageHook() = [this](int message, std::intptr_t wParam,
                                    std::intptr_t) -> std::intptr_t {
            messages.push_back(message);
            if (message == frame_messages::kShowDynamicToolbar)
                toolSets.push_back(static_cast<int>(wParam));
            return 0;
        };
    }
    void TearDown() override {
        frameToolWindowHooks() = {};
        FrameStatusTextHook() = nullptr;
        FrameMessageHook() = nullptr;
        seClearAllSelections();
        w2BranchAttributesDialogOpen() = false;
        w2SegmentAttributesDialogOpen() = false;
    }
    void Forget() {
        cursors.clear();
        statusTexts.clear();
        messages.clear();
        toolSets.clear();
        erased = 0;
    }
    // A selection that a tool change either keeps or clears.
    static void SelectSomething() { seVertexStrings().emplace_back(); }
    static bool SomethingSelected() { return !seVertexStrings().empty(); }

    std::vector<int> cursors, messages, toolSets;
    std::vector<std::string> statusTexts;
    int erased = 0;
};

constexpr int kArrow = 0, kCrosshair = 2, kZoomIn = 5, kPan = 7, kRotate = 8;

TEST_F(ToolChange, EachCommandSetsItsStateCursorAndStatusTextAndOnlyViewToolsKeepTheSelection) {
    const struct {
        int command, state, cursor;
        const char *text;
        bool keepsSelection;
    } cases[] = {
        {40012, 0, kPan, "Pan Tool Selected", true},
        {40013, 1, kZoomIn, "Zoom Tool Selected", true},
        {40014, 2, kRotate, "Rotate Tool Selected", true},
        {40292, 12, kArrow, "Select Vertex Tool Selected", false},
        {40300, 20, kCrosshair, "Label Contour Tool Selected", false},
        {40081, 43, kCrosshair, "Label Contour Tool Selected", false},
        {41491, 11, kArrow, "Delete Feature Polygon Tool Selected", false},
        {41490, 6, kArrow, "Delete Feature Arc Tool Selected", false},
        {40042, 53, kCrosshair, "Create Outlet Tool Selected", false},
        {41651, 60, kArrow, "Delete GSSHA Output Location Tool Selected", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        SelectSomething();
        Forget();
        frameSelectTool(c.command);
        EXPECT_EQ(frameGetToolState(), c.state);
        EXPECT_EQ(frameGetCurrentTool(), c.command);
        EXPECT_EQ(cursors, std::vector<int>{c.cursor});
        EXPECT_EQ(statusTexts, std::vector<std::string>{c.text});
        EXPECT_EQ(SomethingSelected(), c.keepsSelection);
        EXPECT_EQ(erased, c.keepsSelection ? 0 : 1);
        // Clearing the selection empties the properties pane.
        std::vector<int> expected{frame_messages::kRequestModelCombo,
                                  frame_messages::kRefreshUnitsLabels};
        if (!c.keepsSelection)
            expected.insert(expected.begin(), frame_messages::kShowItemProperties);
        EXPECT_EQ(messages, expected);
        seClearAllSelections();
    }
}

TEST_F(ToolChange, ACommandWithoutAToolKeepsTheToolAndItsCursorButClearsTheSelection) {
    frameSelectTool(40300);
    SelectSomething();
    Forget();
    frameSelectTool(40084);
    EXPECT_EQ(frameGetToolState(), 20);
    EXPECT_EQ(frameGetCurrentTool(), 40300);
    EXPECT_EQ(cursors, std::vector<int>{kCrosshair});
    EXPECT_EQ(statusTexts, std::vector<std::string>{" Tool Selected"});
    EXPECT_FALSE(SomethingSelected());

    // Pan's state, reached through a command that is not Pan's, shows the arrow.
    frameSelectTool(40012);
    Forget();
    frameSelectTool(40397);
    EXPECT_EQ(frameGetCurrentTool(), 40012);
    EXPECT_EQ(cursors, std::vector<int>{kArrow});
}

TEST_F(ToolChange, AnOpenCeQualW2PickingDialogKeepsTheSelection) {
    for (bool *flag : {&w2BranchAttributesDialogOpen(), &w2SegmentAttributesDialogOpen()}) {
        *flag = true;
        SelectSomething();
        Forget();
        frameSelectTool(40287);
        EXPECT_TRUE(SomethingSelected());
        EXPECT_EQ(erased, 0);
        EXPECT_EQ(statusTexts, std::vector<std::string>{"Select Feature Arc Tool Selected"});
        *flag = false;
    }
    frameSelectTool(40287);
    EXPECT_FALSE(SomethingSelected());
}

TEST_F(ToolChange, SelectingTheSameToolTwiceRepeatsEveryStep) {
    frameSelectTool(40296);
    SelectSomething();
    Forget();
    frameSelectTool(40296);
    EXPECT_EQ(cursors, std::vector<int>{kCrosshair});
    EXPECT_EQ(erased, 1);
    EXPECT_FALSE(SomethingSelected());
    EXPECT_EQ(statusTexts, std::vector<std::string>{"Create Vertex Tool Selected"});
    // The properties pane emptied, the model combo and the units labels.
    EXPECT_EQ(messages.size(), 3u);
}

// The memory is the process's: this is the one test of the program that
// switches modules, so every module it enters is entered for the first time.
TEST_F(ToolChange, ModulesComeBackWithTheirLastToolAndStartWithTheirDefault) {
    const auto enter = [this](int module) {
        Forget();
        frameSelectModuleTool(module);
        EXPECT_EQ(toolSets, std::vector<int>{module});
        return frameGetCurrentTool();
    };
    EXPECT_EQ(enter(2), 40750);
    frameSelectTool(40012);
    EXPECT_EQ(enter(0), 40292);
    EXPECT_EQ(enter(2), 40012) << "the Pan tool it was left with";
    EXPECT_EQ(enter(0), 40292);
    EXPECT_EQ(enter(5), 40333) << "no ArcGIS map is ever open";
    EXPECT_EQ(enter(7), 40488);
    EXPECT_EQ(enter(60), 40012) << "modules past the memory take Pan";
    frameSelectTool(40293);
    EXPECT_EQ(enter(7), 40488);
    EXPECT_EQ(enter(60), 40012) << "and are not remembered";
}

TEST(ToolCommands, EveryToolCommandSelectsItsToolAndOnlyTheShapesGisToolIsEnabled) {
    zyl::CommandRouter router;
    auto context = std::make_shared<zyl::UpdateRuleContext>();
    context->currentTool = frameGetCurrentTool;
    context->selectTool = frameSelectTool;
    context->closing = [] { return false; };
    RegisterToolCommands(router, context);
    for (const int id : {40012, 40013, 40014, 40300, 40081, 40333, 40757, 41547}) {
        EXPECT_EQ(router.Dispatch(id), zyl::CommandRouter::Outcome::Ran) << id;
        EXPECT_EQ(frameGetCurrentTool(), id);
    }
    EXPECT_EQ(router.Dispatch(40332), zyl::CommandRouter::Outcome::Disabled);
    EXPECT_EQ(frameGetCurrentTool(), 41547);
    int routed = 0;
    for (int id = 40000; id < 42000; ++id)
        routed += router.IsAvailable(id);
    EXPECT_EQ(routed, 55);
}

} // namespace

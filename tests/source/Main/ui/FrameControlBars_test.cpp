#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ToolBarJUVL.h"
#include "shared/mfc/ResourceTables.h"
#include "shared/mfc/ResourceText.h"
#include "source/Main/frameModules.h"
#include "source/Main/frameSelectTool.h"
#include "source/Main/ui/MainYVDFrame.h"

#include <QAction>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<int> BarCommands(const zyl::CToolBarJUVL &bar) {
    std::vector<int> commands;
    for (int index = 0; index < bar.GetButtonCount(); ++index)
        if (const int command = bar.GetButtonCommand(index); command > 0)
            commands.push_back(command);
    return commands;
}

class FrameControlBarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::ProgramResources().Clear();
        ASSERT_EQ(zyl::mfc::LoadProgramResourceText(), "");
        // Commands still to come only report that.
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
        frame = std::make_unique<CMainYVDFrame>();
        zyl::CMainFrame::SetMainFrame(frame.get());
        frame->CreateToolbars();
        ASSERT_EQ(frameSetCurrentModule(0), 0);
    }
    void TearDown() override {
        zyl::CMainFrame::SetMainFrame(nullptr);
        frame.reset();
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ProgramResources().Clear();
    }
    zyl::CToolBarJUVL &Bar(int toggle) {
        zyl::CToolBarJUVL *bar = frame->Bars().Bar(toggle);
        EXPECT_NE(bar, nullptr) << toggle;
        return *bar;
    }
    std::unique_ptr<CMainYVDFrame> frame;
    std::vector<std::string> messages;
};

TEST_F(FrameControlBarsTest, FirstStartLayout) {
    const struct {
        int toggle;
        Qt::ToolBarArea area;
        bool shown;
    } bars[] = {
        {40779, Qt::TopToolBarArea, true},    {40778, Qt::TopToolBarArea, true},
        {56570, Qt::TopToolBarArea, true},    {40794, Qt::TopToolBarArea, true},
        {40795, Qt::LeftToolBarArea, true},   {40796, Qt::LeftToolBarArea, true},
        {40784, Qt::BottomToolBarArea, true}, {41232, Qt::BottomToolBarArea, false},
        {40797, Qt::LeftToolBarArea, false},  {40801, Qt::LeftToolBarArea, false},
        {40804, Qt::LeftToolBarArea, false},
    };
    for (const auto &expected : bars) {
        zyl::CToolBarJUVL &bar = Bar(expected.toggle);
        EXPECT_EQ(frame->toolBarArea(&bar), expected.area) << expected.toggle;
        EXPECT_EQ(!bar.isHidden(), expected.shown) << expected.toggle;
    }
    // View Previous and View Next stay push buttons among the grouped tools.
    zyl::CToolBarJUVL &staticTools = Bar(40795);
    EXPECT_TRUE(staticTools.GetButtonAction(0)->isCheckable());
    EXPECT_FALSE(staticTools.GetButtonAction(3)->isCheckable());
    EXPECT_FALSE(staticTools.GetButtonAction(4)->isCheckable());
}

TEST_F(FrameControlBarsTest, UnitsBarShowsItsTextAndLabels) {
    EXPECT_EQ(Bar(40794).GetButtonAction(0)->text(), "Units");
    EXPECT_EQ(frame->Bars().UnitsLabel(0)->text(), "XY Units: Feet");
    EXPECT_EQ(frame->Bars().UnitsLabel(1)->text(), "Z Units: Feet");
    EXPECT_TRUE(frame->Bars().UnitsLabel(0)->isReadOnly());
}

TEST_F(FrameControlBarsTest, DynamicToolsCarryTheModulesSetAndComeBackOnASwitch) {
    frameSetCurrentModule(4);
    zyl::CToolBarJUVL &dynamic = Bar(40796);
    EXPECT_EQ(BarCommands(dynamic), (std::vector<int>{40399, 40401, 41386, 41387}));
    dynamic.GetButtonAction(1)->trigger();
    dynamic.GetButtonAction(2)->trigger();
    EXPECT_FALSE(dynamic.GetButtonAction(1)->isChecked()) << "pressing one releases the others";
    EXPECT_TRUE(dynamic.GetButtonAction(2)->isChecked());
    EXPECT_EQ(frameGetCurrentTool(), 41386) << "the buttons' commands reach the router";

    frame->OnCommand(40796);
    EXPECT_TRUE(dynamic.isHidden());
    frameSetCurrentModule(5);
    EXPECT_FALSE(dynamic.isHidden());
    EXPECT_EQ(BarCommands(dynamic), (std::vector<int>{40332, 40331, 40333}));
    // A module without a tool set leaves the bar as it is.
    EXPECT_EQ(frame->ShowDynamicToolbar(8), 1);
    EXPECT_EQ(BarCommands(dynamic), (std::vector<int>{40332, 40331, 40333}));
}

} // namespace

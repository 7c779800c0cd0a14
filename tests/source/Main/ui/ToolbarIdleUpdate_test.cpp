#include "source/Main/ui/ToolbarIdleUpdate.h"

#include "Shared1/mfc/controls/ToolBarJUVL.h"
#include "shared/mfc/ResourceTables.h"
#include "shared/mfc/ResourceText.h"
#include "source/Main/frameModules.h"
#include "source/Main/frameSelectTool.h"
#include "source/Main/ui/MainYVDFrame.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ToolbarIdleUpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::ProgramResources().Clear();
        ASSERT_EQ(zyl::mfc::LoadProgramResourceText(), "");
        frame = std::make_unique<CMainYVDFrame>();
        zyl::CMainFrame::SetMainFrame(frame.get());
        frame->CreateToolbars();
        ASSERT_NE(frame->ToolbarUpdate(), nullptr);
        ASSERT_EQ(frameSetCurrentModule(0), 0);
    }
    void TearDown() override {
        zyl::CMainFrame::SetMainFrame(nullptr);
        frame.reset();
        zyl::mfc::ProgramResources().Clear();
    }
    // The button of the command on the bar of the toggle.
    QAction *Button(int toggle, int command) const {
        const zyl::CToolBarJUVL *bar = frame->Bars().Bar(toggle);
        for (int index = 0; bar && index < bar->GetButtonCount(); ++index)
            if (bar->GetButtonCommand(index) == command)
                return bar->GetButtonAction(index);
        ADD_FAILURE() << command << " not on bar " << toggle;
        return nullptr;
    }
    std::unique_ptr<CMainYVDFrame> frame;
};

constexpr int kStaticTools = 40795, kDynamicTools = 40796, kTerrainDataTools = 40797;

TEST_F(ToolbarIdleUpdateTest, VisibleBarsShowTheCurrentToolAndHiddenBarsWait) {
    frameSelectTool(40293);
    frame->ToolbarUpdate()->UpdateButtons();
    EXPECT_TRUE(Button(kDynamicTools, 40293)->isChecked());
    EXPECT_FALSE(Button(kDynamicTools, 40292)->isChecked());
    EXPECT_FALSE(Button(kStaticTools, 40012)->isChecked());
    EXPECT_FALSE(Button(kTerrainDataTools, 40293)->isChecked()) << "hidden";

    frameSelectTool(40014);
    frame->ToolbarUpdate()->UpdateButtons();
    EXPECT_TRUE(Button(kStaticTools, 40014)->isChecked());
    EXPECT_FALSE(Button(kDynamicTools, 40293)->isChecked());
}

TEST_F(ToolbarIdleUpdateTest, ADisabledCurrentToolFallsBackToPanInTheSamePass) {
    ASSERT_EQ(frameSetCurrentModule(5), 5);
    frameSelectTool(40332);
    frame->ToolbarUpdate()->UpdateButtons();
    EXPECT_EQ(frameGetCurrentTool(), 40012);
    EXPECT_FALSE(Button(kDynamicTools, 40332)->isEnabled());
    EXPECT_TRUE(Button(kDynamicTools, 40333)->isEnabled());
}

TEST_F(ToolbarIdleUpdateTest, TheFrameUpdatesItsBarsWhileItWaitsForInput) {
    frameSelectTool(40296);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Button(kDynamicTools, 40296)->isChecked(); }));
}

} // namespace

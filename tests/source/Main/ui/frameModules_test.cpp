#include "shared/etree/ETreeItem.h"
#include "shared/feature/coveragerec.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/FrameStatusText.h"
#include "shared/mfc/ResourceTables.h"
#include "shared/mfc/ResourceText.h"
#include "source/Hydrology/tiModelType.h"
#include "source/Main/frameModules.h"
#include "source/Main/frameSelectTool.h"
#include "source/Main/ui/MainYVDFrame.h"
#include "source/Preferences/stScrollToModule.h"
#include "source/display/dpDisplayFlags.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records the main menus it is asked to load.
class MenuRecordingFrame : public CMainYVDFrame {
  public:
    int LoadModuleMenu(int number) override {
        loaded.push_back(number);
        return CMainYVDFrame::LoadModuleMenu(number);
    }
    std::vector<int> loaded;
};

bool MenuHoldsCommand(const QWidget *menu, int command) {
    for (const QAction *action : menu->actions())
        if (action->data().toInt() == command ||
            (action->menu() && MenuHoldsCommand(action->menu(), command)))
            return true;
    return false;
}

class FrameModules : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::ProgramResources().Clear();
        ASSERT_EQ(zyl::mfc::LoadProgramResourceText(), "");
        frame = std::make_unique<MenuRecordingFrame>();
        zyl::CMainFrame::SetMainFrame(frame.get());
        tiSetModelType(0);
        frameSetMapModel(0);
        ASSERT_EQ(frameSetCurrentModule(0), 0);
        frame->loaded.clear();
        dpClearDisplayFlags();
    }
    void TearDown() override {
        feSetActiveCoverage(nullptr, false);
        zyl::CMainFrame::SetMainFrame(nullptr);
        frame.reset();
        zyl::mfc::ProgramResources().Clear();
        dpClearDisplayFlags();
    }
    std::unique_ptr<MenuRecordingFrame> frame;
};

TEST_F(FrameModules, TheCurrentModulesButtonChangesNothing) {
    EXPECT_EQ(frameSetCurrentModule(0), -1);
    EXPECT_TRUE(frame->loaded.empty());
    EXPECT_FALSE(dpGetDisplayFlag(93));
    EXPECT_EQ(frameModuleState(), 0);
}

TEST_F(FrameModules, TheExplorerScrollsToTheModuleOnlyWhenThePreferenceSaysSo) {
    std::vector<zyl::ETreeItem *> scrolledTo;
    ProjectTree::EnsureVisibleHook() = [&](zyl::ETreeItem *item) { scrolledTo.push_back(item); };
    zyl::ETreeItem *drainage = ProjectTree::GetModuleRoot(1);
    drainage->SetExpanded(false);
    ASSERT_EQ(frameSetCurrentModule(1), 1);
    EXPECT_TRUE(scrolledTo.empty());
    EXPECT_FALSE(drainage->IsExpanded());

    stSetScrollToModule(true);
    ASSERT_EQ(frameSetCurrentModule(0), 0);
    ASSERT_EQ(frameSetCurrentModule(1), 1);
    stSetScrollToModule(false);
    ProjectTree::EnsureVisibleHook() = nullptr;
    EXPECT_EQ(scrolledTo, (std::vector<zyl::ETreeItem *>{ProjectTree::GetModuleRoot(0), drainage}));
    EXPECT_TRUE(drainage->IsExpanded());
}

TEST_F(FrameModules, EnteringOrLeavingHydrologicModellingRebuildsTheTreeDisplay) {
    ASSERT_EQ(frameSetCurrentModule(1), 1);
    EXPECT_FALSE(dpGetDisplayFlag(93)) << "between two other modules";
    ASSERT_EQ(frameSetCurrentModule(3), 3);
    EXPECT_TRUE(dpGetDisplayFlag(93));
    dpClearDisplayFlags();
    ASSERT_EQ(frameSetCurrentModule(6), 6);
    EXPECT_TRUE(dpGetDisplayFlag(93));
}

TEST_F(FrameModules, TheMenuFollowsCoverageTypeTreeModelAndRiverModel) {
    zyl::coveragerec *coverage = feNewFeatureCoverage(nullptr, false, nullptr, false, "sewer", 28);
    ASSERT_NE(coverage, nullptr);
    feSetActiveCoverage(coverage, false);
    frameSetCurrentModule(2);
    EXPECT_EQ(frameGetMapModel(), 2);
    frameSetCurrentModule(0);
    // Without an active coverage the map model and its menu stay.
    feSetActiveCoverage(nullptr, false);
    frameSetCurrentModule(2);
    tiSetModelType(10);
    frameSetCurrentModule(3);
    tiSetModelType(11);
    frameSetCurrentModule(0);
    frameSetCurrentModule(3);
    for (const int river : {1, 7}) {
        frameSetRiverModel(river, false);
        frameSetCurrentModule(0);
        frameSetCurrentModule(4);
    }
    EXPECT_EQ(frame->loaded, (std::vector<int>{12, 0, 12, 4, 0, 3, 0, 9, 0, 9}));
    EXPECT_EQ(frame->GetMenuNumber(), 9);
}

TEST_F(FrameModules, MenuNumbersByChoice) {
    const struct {
        int (*choose)(int);
        int value, menu;
    } choices[] = {
        {frameHydroModelMenu, 0, 15},         {frameHydroModelMenu, 5, 17},
        {frameHydroModelMenu, 9, 25},         {frameHydroModelMenu, 10, 4},
        {frameHydroModelMenu, -1, 3},         {frameCoverageTypeMenu, 18, 12},
        {frameCoverageTypeMenu, 16, 11},      {frameCoverageTypeMenu, 21, 14},
        {frameCoverageTypeMenu, 26, 22},      {frameCoverageTypeMenu, 27, 10},
        {frameCoverageTypeMenu, 29, 30},      {frameCoverageTypeMenu, 1, 2},
        {frameRiverModelMenu, 2, 26},         {frameRiverModelMenu, 3, 8},
        {frameRiverModelMenu, 4, 27},         {frameRiverModelMenu, 6, 29},
        {frameMapModelOfCoverageType, 15, 1}, {frameMapModelOfCoverageType, 3, 2},
        {frameMapModelOfCoverageType, 20, 4}, {frameMapModelOfCoverageType, 17, 0},
        {frameCoverageTypeOfMapModel, 5, 27}, {frameCoverageTypeOfMapModel, 6, 29},
    };
    for (const auto &choice : choices)
        EXPECT_EQ(choice.choose(choice.value), choice.menu) << choice.value;
}

TEST_F(FrameModules, NoMenuEverShowsTheDebugItemAndMenu13IsNeverLoaded) {
    for (const int model : {0, 1, 2, 3, 4, 5, 6}) {
        frameSetMapModel(model);
        frameSetCurrentModule(2);
        EXPECT_FALSE(MenuHoldsCommand(frame->menuBar(), 41546)) << "map model " << model;
        frameSetCurrentModule(5);
        EXPECT_FALSE(MenuHoldsCommand(frame->menuBar(), 41546)) << "GIS";
    }
    EXPECT_EQ(std::count(frame->loaded.begin(), frame->loaded.end(), 13), 0);
    // A second choice of the loaded menu number does not load it again.
    frame->loaded.clear();
    frameSetMapModel(2);
    frameSetCurrentModule(2);
    frameUpdateModelMenu();
    frameUpdateModelMenu();
    EXPECT_EQ(frame->loaded, std::vector<int>{12});
}

TEST_F(FrameModules, EachModuleComesBackWithTheToolItWasLeftWith) {
    std::string status;
    FrameStatusTextHook() = [&status](const std::string &text) { status = text; };
    frame->OnCommand(40007);
    ASSERT_EQ(frameModuleState(), 2);
    frame->OnCommand(40291);
    EXPECT_EQ(status, "Select Feature Polygon Tool Selected");
    frame->OnCommand(40008);
    EXPECT_EQ(frameGetCurrentTool(), 40073) << "the hydrologic modelling module's default";
    frame->OnCommand(40012);
    frame->OnCommand(40007);
    EXPECT_EQ(frameGetCurrentTool(), 40291);
    frame->OnCommand(40008);
    EXPECT_EQ(frameGetCurrentTool(), 40012);
    EXPECT_EQ(status, "Pan Tool Selected");
}

} // namespace

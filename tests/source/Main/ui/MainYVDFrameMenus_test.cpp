#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/mfc/ResourceTables.h"
#include "shared/mfc/ResourceText.h"
#include "source/Main/ui/MainYVDFrame.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "support/CapturedMessages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainYVDFrameMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::ProgramResources().Clear();
        ASSERT_EQ(zyl::mfc::LoadProgramResourceText(), "");
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
        frame = std::make_unique<CMainYVDFrame>();
    }
    void TearDown() override {
        frame.reset();
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ProgramResources().Clear();
        SetProjectModifiedFlag(1, false);
        dpClearDisplayFlags();
    }
    QMenu *TopMenu(const QString &title) const {
        for (QAction *action : frame->menuBar()->actions())
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }
    QAction *Item(QMenu *menu, int command) const {
        for (QAction *action : menu->actions())
            if (action->data().toInt() == command)
                return action;
        return nullptr;
    }
    void PressKey(const QKeySequence &keys) {
        for (QShortcut *shortcut : frame->findChildren<QShortcut *>())
            if (shortcut->key() == keys)
                Q_EMIT shortcut->activated();
    }

    std::unique_ptr<CMainYVDFrame> frame;
    std::vector<std::string> messages;
};

TEST_F(MainYVDFrameMenus, EmptyModuleMenusShowDisabledAndItemsFollowTheirRulesWhenShown) {
    ASSERT_EQ(frame->LoadModuleMenu(0), 0);
    QStringList titles;
    for (QAction *action : frame->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Display", "&TIN", "DE&M", "F&lood",
                                   "&Window", "&Help"}));
    EXPECT_FALSE(TopMenu("F&lood")->menuAction()->isEnabled());
    EXPECT_TRUE(TopMenu("&Edit")->menuAction()->isEnabled());
    EXPECT_TRUE(TopMenu("&TIN")->menuAction()->isEnabled());
    QMenu *tin = TopMenu("&TIN");
    Q_EMIT tin->aboutToShow();
    EXPECT_FALSE(Item(tin, 40259)->isEnabled()) << "Merge needs an active TIN";

    QMenu *edit = TopMenu("&Edit");
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(Item(edit, 40090)->isEnabled()) << "Select All is not available yet";
    EXPECT_TRUE(Item(edit, 10553)->isEnabled());
    // One id, one text per place: the File menu keeps the shortcut text after the tab.
    EXPECT_EQ(Item(TopMenu("&File"), 40100)->text(), "&New\tCtrl+N");
}

TEST_F(MainYVDFrameMenus, AcceleratorsDispatchThroughTheRouter) {
    PressKey(QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(dpGetDisplayFlag(0));
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);
    EXPECT_TRUE(messages.empty());

    SetProjectModifiedFlag(1, false);
    PressKey(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(messages, std::vector<std::string>{"This command is not available yet."});
    EXPECT_EQ(GetProjectModifiedFlag(1), 0);
}

TEST_F(MainYVDFrameMenus, ReprojectOfAnEmptyProjectSaysSo) {
    ASSERT_EQ(frame->LoadModuleMenu(0), 0);
    QMenu *edit = TopMenu("&Edit");
    Q_EMIT edit->aboutToShow();
    QAction *reproject = Item(edit, 10552);
    ASSERT_TRUE(reproject);
    EXPECT_TRUE(reproject->isEnabled());
    yvd_test::CapturedMessages reports;
    reproject->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"There is nothing to reproject."});
}

} // namespace

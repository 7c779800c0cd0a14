#include "source/Main/ui/FrameDockPanes.h"

#include "Shared1/mfc/controls/PropertiesWnd.h"
#include "shared/mfc/ResourceTables.h"
#include "shared/mfc/ResourceText.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/ui/ActionCmdUI.h"
#include "source/Main/ui/MainPropertiesBar.h"
#include "source/Main/ui/MainYVDFrame.h"
#include "source/Main/ui/MetadataBar.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = zyl::ox::PropertyEditorKind;

std::vector<Kind> EditorKinds(const zyl::ox::PropertiesWnd &window) {
    std::vector<Kind> kinds;
    for (int index = 0; index < window.EditorCount(); ++index)
        kinds.push_back(window.EditorKind(index));
    return kinds;
}

class FrameDockPanesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::ProgramResources().Clear();
        ASSERT_EQ(zyl::mfc::LoadProgramResourceText(), "");
        frame = std::make_unique<CMainYVDFrame>();
        zyl::CMainFrame::SetMainFrame(frame.get());
        frame->CreateToolbars();
        frame->resize(1200, 800);
        frame->show();
        QApplication::processEvents();
        properties = frame->Bars().Panes().Properties();
        metadata = frame->Bars().Panes().Metadata();
        ASSERT_NE(properties, nullptr);
        ASSERT_NE(metadata, nullptr);
    }
    void TearDown() override {
        zyl::CMainFrame::SetMainFrame(nullptr);
        frame.reset();
        zyl::mfc::ProgramResources().Clear();
    }
    // The title of the selected tab of the frame's pane group.
    std::string FrontTab() const {
        for (const QTabBar *tabs : frame->findChildren<QTabBar *>())
            if (tabs->isVisible() && tabs->count() == 2)
                return tabs->tabText(tabs->currentIndex()).toStdString();
        return "";
    }
    bool ToggleChecked(int command) {
        QAction item;
        item.setCheckable(true);
        ActionCmdUI ui({&item});
        frame->Router().Update(command, ui);
        return item.isChecked();
    }

    std::unique_ptr<CMainYVDFrame> frame;
    CMainPropertiesBar *properties = nullptr;
    CMetadataBar *metadata = nullptr;
};

TEST_F(FrameDockPanesTest, BothPanesStandOnTheRightAsTabsWithPropertiesInFront) {
    EXPECT_EQ(properties->windowTitle().toStdString(), "Properties");
    EXPECT_EQ(metadata->windowTitle().toStdString(), "Metadata");
    EXPECT_EQ(frame->dockWidgetArea(properties), Qt::RightDockWidgetArea);
    EXPECT_EQ(frame->dockWidgetArea(metadata), Qt::RightDockWidgetArea);
    EXPECT_EQ(frame->tabifiedDockWidgets(properties), QList<QDockWidget *>{metadata});
    EXPECT_EQ(FrontTab(), "Properties");
    EXPECT_EQ(properties->widget(), properties->Window());
    EXPECT_EQ(EditorKinds(*properties->Window()),
              (std::vector<Kind>{Kind::Edit, Kind::List, Kind::List, Kind::Numeric, Kind::Masked,
                                 Kind::Browse, Kind::Browse}));
    EXPECT_EQ(EditorKinds(*metadata->Window()),
              (std::vector<Kind>{Kind::Edit, Kind::List, Kind::Masked, Kind::Calendar, Kind::Browse,
                                 Kind::Browse}));
}

TEST_F(FrameDockPanesTest, HiddenAndShownAgainThePaneReturnsToItsGroup) {
    EXPECT_TRUE(ToggleChecked(FrameDockPanes::kPropertiesToggle));
    frame->OnCommand(FrameDockPanes::kPropertiesToggle);
    QApplication::processEvents();
    EXPECT_TRUE(properties->isHidden());
    EXPECT_FALSE(ToggleChecked(FrameDockPanes::kPropertiesToggle));
    EXPECT_TRUE(ToggleChecked(FrameDockPanes::kMetadataToggle));

    frame->OnCommand(FrameDockPanes::kPropertiesToggle);
    QApplication::processEvents();
    EXPECT_FALSE(properties->isHidden());
    EXPECT_TRUE(ToggleChecked(FrameDockPanes::kPropertiesToggle));
    EXPECT_EQ(frame->dockWidgetArea(properties), Qt::RightDockWidgetArea);
    EXPECT_EQ(frame->tabifiedDockWidgets(properties), QList<QDockWidget *>{metadata});
}

TEST_F(FrameDockPanesTest, FrameMessagesAndResizesReachThePanes) {
    zyl::ox::PropertiesWnd &shown = *properties->Window();
    shown.AddProperty("Name", "value", 0);
    frameShowItemProperties(nullptr);
    EXPECT_EQ(shown.topLevelItemCount(), 0);

    shown.AddProperty("Name", "value", 0);
    properties->resize(properties->width() + 40, properties->height());
    EXPECT_EQ(shown.topLevelItemCount(), 0) << "a new size shows the properties again";

    metadata->Window()->AddProperty("Title", "Basin", 0);
    frameUpdateMetadataBar(nullptr, 0);
    EXPECT_EQ(metadata->Window()->topLevelItemCount(), 0);
}

} // namespace

#include "Shared1/mfc/controls/DialogToolBar.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/ToolBarInDialog.h"
#include "shared/mfc/ResourceTables.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::ProgramResources;

class DialogToolBarTest : public ::testing::Test {
  protected:
    DialogToolBarTest() {
        ProgramResources().SetToolBar("#310", {"no such bitmap", 16, 15, {801, 802, 803}});
        zyl::mfc::SetDlgCtrlID(placeholder, 41);
        dialog.show();
    }
    ~DialogToolBarTest() override { ProgramResources().Clear(); }
    bool Enabled(int index) const {
        return placeholder->GetToolBar()->GetButtonAction(index)->isEnabled();
    }

    QWidget dialog;
    zyl::CDialogToolBar *placeholder = new zyl::CDialogToolBar(&dialog);
};

TEST_F(DialogToolBarTest, RadioButtonsKeepOneCheckedAndPlainOnesNone) {
    EXPECT_FALSE(placeholder->Create(311, false, 0));
    ASSERT_TRUE(placeholder->Create(310, false, 1));
    EXPECT_EQ(placeholder->GetCheckedButton(), -1);

    ASSERT_TRUE(placeholder->Create(310, true, 1));
    EXPECT_EQ(placeholder->GetCheckedButton(), 1);
    placeholder->SetCheckedButton(2);
    EXPECT_EQ(placeholder->GetCheckedButton(), 2);
    QSignalSpy commands(placeholder, &zyl::CDialogToolBar::ToolBarCommand);
    QAction *first = placeholder->GetToolBar()->GetButtonAction(0);
    QTest::mouseClick(placeholder->GetToolBar()->widgetForAction(first), Qt::LeftButton);
    EXPECT_EQ(placeholder->GetCheckedButton(), 0);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands.front().at(0).toInt(), 801);
    EXPECT_EQ(commands.front().at(1).toInt(), 41);
}

TEST_F(DialogToolBarTest, ButtonsFollowThePlaceholdersEnabledState) {
    placeholder->setEnabled(false);
    ASSERT_TRUE(placeholder->Create(310, true, 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Enabled(i)) << i;
    placeholder->setEnabled(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Enabled(i)) << i;
    placeholder->setEnabled(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Enabled(i)) << i;
}

} // namespace

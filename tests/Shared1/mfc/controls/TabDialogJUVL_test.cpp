#include "Shared1/mfc/controls/TabDialogJUVL.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "support/MouseOver.h"
#include "support/ScratchProfile.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A page with two number boxes (controls 3 and 4).
class TabPage : public zyl::CPropertyPageJUVL {
  public:
    TabPage(int templateId, const std::string &title) : CPropertyPageJUVL(templateId) {
        SetTabTitle(title);
        auto *layout = new QVBoxLayout(this);
        firstEdit = Control(3, new zyl::CEditJUVL);
        lastEdit = Control(4, new zyl::CEditJUVL);
        layout->addWidget(firstEdit);
        layout->addWidget(lastEdit);
    }
    void DoDataExchange(CDataExchange *pDX) override { DDX_Text(pDX, 3, value); }
    bool OnKillActive() override { return !keepShown; }
    void OnOK() override { ++commits; }

    zyl::CEditJUVL *firstEdit;
    zyl::CEditJUVL *lastEdit;
    int value = 1;
    int commits = 0;
    bool keepShown = false;
};

// A dialog with a box before the tab dialog and OK and Cancel after it.
class TabbedDialog : public zyl::CDialogJUVL {
  public:
    explicit TabbedDialog(int initialPage)
        : CDialogJUVL(820, nullptr), pages{{821, "One"}, {822, "Two"}, {823, "Three"}} {
        auto *layout = new QVBoxLayout(this);
        before = Control(10, new zyl::CEditJUVL);
        layout->addWidget(before);
        tabs = Control(11, new zyl::CTabDialogJUVL(initialPage));
        for (TabPage &page : pages)
            tabs->AddPage(&page);
        layout->addWidget(tabs);
        layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));
        SetResizable(true);
    }
    TabPage pages[3];
    zyl::CEditJUVL *before;
    zyl::CTabDialogJUVL *tabs;
};

class TabDialogTest : public ::testing::Test {
  protected:
    TabDialogTest() {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    ~TabDialogTest() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
    }
    yvd_test::ScratchProfile profile;
    std::vector<std::string> messages;
};

TEST_F(TabDialogTest, InitialIndexPastTheEndOrNegativeShowsTheLastPage) {
    for (const auto &[initial, shown] : {std::pair{7, 2}, {-1, 2}, {1, 1}, {0, 0}}) {
        TabbedDialog dialog(initial);
        dialog.show();
        EXPECT_EQ(dialog.tabs->currentIndex(), shown) << initial;
        EXPECT_EQ(dialog.tabs->GetCurrentPage(), &dialog.pages[shown]) << initial;
    }
}

TEST_F(TabDialogTest, ShownPageOrDialogMayRefuseTheChange) {
    TabbedDialog dialog(0);
    dialog.show();
    int changing = 0;
    bool dialogRefuses = false;
    QObject::connect(dialog.tabs, &zyl::CTabDialogJUVL::SelectionChanging, [&](bool *refuse) {
        ++changing;
        *refuse = dialogRefuses;
    });
    dialog.pages[0].keepShown = true;
    yvd_test::ClickTab(dialog.tabs->tabBar(), 2);
    EXPECT_EQ(dialog.tabs->currentIndex(), 0);
    EXPECT_EQ(changing, 0);

    dialog.pages[0].keepShown = false;
    dialogRefuses = true;
    EXPECT_FALSE(dialog.tabs->SelectTab(2));
    EXPECT_EQ(dialog.tabs->currentIndex(), 0);
    EXPECT_EQ(changing, 1);

    dialogRefuses = false;
    yvd_test::ClickTab(dialog.tabs->tabBar(), 2);
    EXPECT_EQ(dialog.tabs->currentIndex(), 2);
    EXPECT_TRUE(dialog.pages[2].isVisible());
    EXPECT_FALSE(dialog.pages[0].isVisible());
    EXPECT_FALSE(dialog.tabs->SelectTab(2));
    EXPECT_FALSE(dialog.tabs->SelectTab(3));
}

TEST_F(TabDialogTest, TabFromThePageEdgesLeavesTheTabDialog) {
    TabbedDialog dialog(0);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    TabPage &page = dialog.pages[0];
    page.firstEdit->setFocus();
    QTest::keyClick(page.firstEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.lastEdit);
    QTest::keyClick(page.lastEdit, Qt::Key_Tab);
    EXPECT_FALSE(dialog.tabs->isAncestorOf(QApplication::focusWidget()));
    page.firstEdit->setFocus();
    QTest::keyClick(page.firstEdit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.before);
}

TEST_F(TabDialogTest, PagesGrowWithTheDialog) {
    TabbedDialog dialog(0);
    dialog.show();
    const QSize before = dialog.pages[0].size();
    dialog.resize(dialog.size() + QSize(30, 20));
    QApplication::processEvents();
    EXPECT_EQ(dialog.pages[0].size(), before + QSize(30, 20));
}

TEST_F(TabDialogTest, OkTakesEveryPageAndARefusedEntryCommitsNone) {
    TabbedDialog dialog(0);
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        dialog.pages[0].firstEdit->setText("5");
        yvd_test::ClickTab(dialog.tabs->tabBar(), 1);
        dialog.pages[1].firstEdit->setText("six");
        yvd_test::ClickTab(dialog.tabs->tabBar(), 2);
        QTest::mouseClick(dialog.GetDlgItem(zyl::mfc::IDOK), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.tabs->currentIndex(), 1);
        for (const TabPage &page : dialog.pages)
            EXPECT_EQ(page.commits, 0);
        dialog.pages[1].firstEdit->setText("6");
        QTest::mouseClick(dialog.GetDlgItem(zyl::mfc::IDOK), Qt::LeftButton);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(dialog.pages[0].value, 5);
    EXPECT_EQ(dialog.pages[1].value, 6);
    for (const TabPage &page : dialog.pages)
        EXPECT_EQ(page.commits, 1);
}

TEST_F(TabDialogTest, PageNeverShownKeepsItsData) {
    TabbedDialog dialog(0);
    dialog.pages[2].value = 9;
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        QTest::mouseClick(dialog.GetDlgItem(zyl::mfc::IDOK), Qt::LeftButton);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialog.pages[2].value, 9);
    EXPECT_EQ(dialog.pages[0].commits, 1);
    EXPECT_EQ(dialog.pages[2].commits, 0);
}

TEST_F(TabDialogTest, TabAddedOutsideAddPageIsNoPage) {
    zyl::CTabDialogJUVL tabs(0);
    tabs.addTab(new QWidget, "Stray");
    EXPECT_THROW(tabs.GetCurrentPage(), std::invalid_argument);
}

} // namespace

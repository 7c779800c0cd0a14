#include "Shared1/mfc/controls/PropertySheetJUVL.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "shared/mfc/ControlHelpText.h"
#include "shared/mfc/FrameStatusText.h"
#include "support/MouseOver.h"
#include "support/ScratchProfile.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A page with one number box (control 3) that logs its commits.
class NumberPage : public zyl::CPropertyPageJUVL {
  public:
    NumberPage(int templateId, const std::string &title, std::vector<std::string> &log)
        : CPropertyPageJUVL(templateId), m_log(log) {
        SetTabTitle(title);
        auto *layout = new QVBoxLayout(this);
        edit = Control(3, new zyl::CEditJUVL);
        layout->addWidget(edit);
    }
    void DoDataExchange(CDataExchange *pDX) override { DDX_Text(pDX, 3, value); }
    void OnOK() override {
        CPropertyPageJUVL::OnOK();
        m_log.push_back("commit " + GetTabTitle());
    }
    bool OnKillActive() override { return keepShown ? false : CPropertyPageJUVL::OnKillActive(); }
    int OnWizardNext() override { return wizardNext ? wizardNext() : 0; }
    bool OnWizardFinish() override { return finishes; }

    zyl::CEditJUVL *edit;
    int value = 7;
    bool keepShown = false;
    bool finishes = true;
    std::function<int()> wizardNext;

  private:
    std::vector<std::string> &m_log;
};

void ClickSheetTab(zyl::CPropertySheetJUVL &sheet, int index) {
    yvd_test::ClickTab(sheet.findChild<QTabBar *>(), index);
}

class PropertySheetTest : public ::testing::Test {
  protected:
    PropertySheetTest()
        : first(701, "First", log), second(702, "Second", log), third(703, "Third", log) {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
        FrameStatusTextHook() = [this](const std::string &text) { status.push_back(text); };
    }
    ~PropertySheetTest() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
        FrameStatusTextHook() = nullptr;
        zyl::DialogHelpHandler() = nullptr;
    }
    void AddPages(zyl::CPropertySheetJUVL &sheet) {
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        sheet.AddPage(&third);
    }

    yvd_test::ScratchProfile profile;
    std::vector<std::string> log, messages, status;
    NumberPage first, second, third;
};

TEST_F(PropertySheetTest, HoverSendsOneTextPerControlAndActivationForgetsIt) {
    SetControlHelpText(701, 3, "Number of items.");
    zyl::CPropertySheetJUVL sheet("Options", 0);
    AddPages(sheet);
    sheet.show();
    yvd_test::MoveMouseOver(first.edit);
    yvd_test::MoveMouseOver(first.edit);
    yvd_test::MoveMouseOver(&first);
    yvd_test::MoveMouseOver(first.edit);
    EXPECT_EQ(status, (std::vector<std::string>{"Number of items.", "", "Number of items."}));

    status.clear();
    ClickSheetTab(sheet, 1);
    ClickSheetTab(sheet, 0);
    yvd_test::MoveMouseOver(first.edit);
    EXPECT_EQ(status, std::vector<std::string>{"Number of items."});

    status.clear();
    for (int id : {zyl::mfc::IDOK, zyl::mfc::IDCANCEL})
        yvd_test::MoveMouseOver(zyl::mfc::GetDlgItem(&sheet, id));
    yvd_test::MoveMouseOver(&sheet);
    EXPECT_EQ(status, (std::vector<std::string>{"Click to accept all changes",
                                                "Click to ignore all changes", ""}));
}

TEST_F(PropertySheetTest, OkCommitsTheOpenedPagesWithWhatWasTypedThroughTabChanges) {
    zyl::CPropertySheetJUVL sheet("Options", 0);
    AddPages(sheet);
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        first.edit->setText("8");
        ClickSheetTab(sheet, 1);
        ClickSheetTab(sheet, 0);
        EXPECT_EQ(first.edit->text(), "8");
        EXPECT_EQ(first.value, 7);
        ClickSheetTab(sheet, 1);
        second.edit->setText("9");
        QTest::mouseClick(zyl::mfc::GetDlgItem(&sheet, zyl::mfc::IDOK), Qt::LeftButton);
    };
    EXPECT_EQ(sheet.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(log, (std::vector<std::string>{"commit First", "commit Second"}));
    EXPECT_EQ(first.value, 8);
    EXPECT_EQ(second.value, 9);
    EXPECT_EQ(third.value, 7);
    EXPECT_EQ(sheet.GetCommittedPageIndex(), 1);
}

TEST_F(PropertySheetTest, RefusedEntryKeepsTheSheetOpenOnItsPageAndCommitsNothing) {
    zyl::CPropertySheetJUVL sheet("Options", 0, nullptr, 1);
    AddPages(sheet);
    bool stillOpen = false;
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        ClickSheetTab(sheet, 0);
        first.edit->setText("many");
        ClickSheetTab(sheet, 2);
        third.edit->setText("5");
        QTest::mouseClick(zyl::mfc::GetDlgItem(&sheet, zyl::mfc::IDOK), Qt::LeftButton);
        stillOpen = sheet.isVisible();
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
    };
    EXPECT_EQ(sheet.DoModal(), zyl::mfc::IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(third.value, 7);
    EXPECT_EQ(sheet.GetCommittedPageIndex(), -1);
}

TEST_F(PropertySheetTest, ButtonsFollowTheOptionsAndHelpGoesToTheShownPage) {
    {
        zyl::CPropertySheetJUVL sheet("Options", 0);
        AddPages(sheet);
        sheet.show();
        EXPECT_EQ(zyl::mfc::GetDlgItem(&sheet, zyl::CPropertySheetJUVL::ID_APPLY_NOW), nullptr);
        EXPECT_EQ(zyl::mfc::GetDlgItem(&sheet, zyl::mfc::ID_HELP_BUTTON), nullptr);
    }
    std::string helpTitle;
    zyl::DialogHelpHandler() = [&](zyl::CDialogJUVL &page) { helpTitle = page.GetHelpTitle(); };
    zyl::CPropertySheetJUVL sheet("Options", zyl::CPropertySheetJUVL::kApplyButton |
                                                 zyl::CPropertySheetJUVL::kHelpButton);
    AddPages(sheet);
    sheet.show();
    QWidget *help = zyl::mfc::GetDlgItem(&sheet, zyl::mfc::ID_HELP_BUTTON);
    ASSERT_NE(help, nullptr);
    EXPECT_LT(help->x(), zyl::mfc::GetDlgItem(&sheet, zyl::mfc::IDOK)->x());
    ClickSheetTab(sheet, 2);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(helpTitle, "Options Third");

    third.edit->setText("4");
    QTest::mouseClick(zyl::mfc::GetDlgItem(&sheet, zyl::CPropertySheetJUVL::ID_APPLY_NOW),
                      Qt::LeftButton);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(third.value, 4);
    EXPECT_EQ(sheet.GetCommittedPageIndex(), 2);
}

TEST_F(PropertySheetTest, PageThatRefusesToGoKeepsItsTab) {
    zyl::CPropertySheetJUVL sheet("Options", 0);
    AddPages(sheet);
    sheet.show();
    first.keepShown = true;
    ClickSheetTab(sheet, 2);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.findChild<QTabBar *>()->currentIndex(), 0);
    EXPECT_FALSE(third.isVisible());
}

TEST_F(PropertySheetTest, WizardStepsWithBackNextAndFinish) {
    zyl::CPropertySheetJUVL sheet("Set-up", 0);
    AddPages(sheet);
    sheet.SetWizardMode();
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        EXPECT_FALSE(sheet.findChild<QTabBar *>()->isVisible());
        QWidget *back = zyl::mfc::GetDlgItem(&sheet, zyl::CPropertySheetJUVL::ID_WIZBACK);
        QWidget *next = zyl::mfc::GetDlgItem(&sheet, zyl::CPropertySheetJUVL::ID_WIZNEXT);
        EXPECT_FALSE(back->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_FALSE(next->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        QTest::mouseClick(zyl::mfc::GetDlgItem(&sheet, zyl::CPropertySheetJUVL::ID_WIZFINISH),
                          Qt::LeftButton);
    };
    EXPECT_EQ(sheet.DoModal(), zyl::CPropertySheetJUVL::ID_WIZFINISH);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PropertySheetTest, WizardPagesChooseWhereNextGoesAndWhichButtonsTheyOffer) {
    zyl::CPropertySheetJUVL sheet("Set-up", 0);
    AddPages(sheet);
    sheet.SetWizardMode();
    first.wizardNext = [] { return 703; };
    third.wizardNext = [] { return -1; };
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        QWidget *back = zyl::mfc::GetDlgItem(&sheet, zyl::CPropertySheetJUVL::ID_WIZBACK);
        QWidget *next = zyl::mfc::GetDlgItem(&sheet, zyl::CPropertySheetJUVL::ID_WIZNEXT);
        QWidget *finish = zyl::mfc::GetDlgItem(&sheet, zyl::CPropertySheetJUVL::ID_WIZFINISH);
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(sheet.GetActiveIndex(), 2) << "the first page jumps to the third";
        sheet.SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_NEXT);
        EXPECT_FALSE(back->isEnabled());
        EXPECT_TRUE(next->isEnabled());
        EXPECT_FALSE(finish->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(sheet.GetActiveIndex(), 2) << "the third page stays";
        sheet.SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_BACK |
                               zyl::CPropertySheetJUVL::PSWIZB_FINISH);
        third.finishes = false;
        QTest::mouseClick(finish, Qt::LeftButton);
        EXPECT_TRUE(sheet.isVisible()) << "a page may refuse Finish";
        sheet.EndDialog(-1);
    };
    EXPECT_EQ(sheet.DoModal(), -1);
    EXPECT_TRUE(log.empty()) << "ending the sheet commits no page";
}

// A page whose static texts record being offered for unit labels.
class LabelPage : public zyl::CPropertyPageJUVL {
  public:
    LabelPage() : CPropertyPageJUVL(705) {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(Control(5, new QLabel("Length")));
        layout->addWidget(Control(6, new QLabel("Width")));
        layout->addWidget(new QLabel("Unregistered"));
    }
    bool AdjustStaticText(int controlId, std::string &text) override {
        offered.push_back(text);
        if (controlId != 5)
            return false;
        text = "Length (m)";
        return true;
    }
    std::vector<std::string> offered;
};

TEST_F(PropertySheetTest, RegisteredStaticTextsAreOfferedForUnitLabelsWhenFirstShown) {
    LabelPage page;
    zyl::CPropertySheetJUVL sheet("Options", 0);
    sheet.AddPage(&page);
    sheet.AddPage(&first);
    EXPECT_TRUE(page.offered.empty());
    sheet.show();
    EXPECT_EQ(page.offered, (std::vector<std::string>{"Length", "Width"}));
    EXPECT_EQ(zyl::mfc::GetWindowText(page.GetDlgItem(5)), "Length (m)");
    EXPECT_EQ(zyl::mfc::GetWindowText(page.GetDlgItem(6)), "Width");
    ClickSheetTab(sheet, 1);
    ClickSheetTab(sheet, 0);
    EXPECT_EQ(page.offered.size(), 2u);
}

TEST_F(PropertySheetTest, DestroyedPageTakesItsRunTimeHelpTextsWithIt) {
    // The text under id + 1000 stands for the built-in one behind the page's.
    SetControlHelpText(1604, 3, "Built in.");
    {
        NumberPage page(604, "Page", log);
        zyl::CPropertySheetJUVL sheet("Options", 0);
        sheet.AddPage(&page);
        sheet.show();
        page.SetControlHelp(3, "While open.");
        EXPECT_EQ(LookupControlHelpText(604, 3), "While open.");
    }
    EXPECT_EQ(LookupControlHelpText(604, 3), "Built in.");
}

} // namespace

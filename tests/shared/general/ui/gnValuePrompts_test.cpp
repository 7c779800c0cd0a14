#include "shared/general/ui/gnValuePrompts.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/general/gen_messages.h"
#include "shared/general/ui/DlgAskMe.h"
#include "shared/general/ui/ScreenReports.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::ModalDialogScript;

QLineEdit *ValueBox(QDialog &dialog) {
    return qobject_cast<QLineEdit *>(zyl::mfc::GetDlgItem(&dialog, zyl::CDlgAskMe::IDC_VALUE));
}

class ValuePromptsTest : public ::testing::Test {
  protected:
    // The dialogs remember their positions in this profile.
    yvd_test::ScratchProfile profile;
    void TearDown() override {
        ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
    }
};

TEST_F(ValuePromptsTest, RealValuesShowTrimmedOrFixedDecimalsByTheFormatFlags) {
    for (const auto &[flags, shownText] :
         std::vector<std::pair<int, std::string>>{{4, "5.0"}, {0, "5.000"}}) {
        std::string shown, title, prompt;
        ModalDialogScript() = [&](QDialog &dialog) {
            QApplication::setActiveWindow(&dialog);
            shown = ValueBox(dialog)->text().toStdString();
            title = dialog.windowTitle().toStdString();
            prompt =
                qobject_cast<QGroupBox *>(zyl::mfc::GetDlgItem(&dialog, zyl::CDlgAskMe::IDC_PROMPT))
                    ->title()
                    .toStdString();
            yvd_test::PressOk(dialog);
        };
        double value = 5.0003;
        EXPECT_TRUE(gnAskMeDouble(&value, 3, 0, 1000, "Enter the tolerance",
                                  "Duplicate Vertex Tolerance", nullptr, flags));
        EXPECT_EQ(shown, shownText);
        EXPECT_EQ(title, "Duplicate Vertex Tolerance");
        EXPECT_EQ(prompt, "Enter the tolerance");
        EXPECT_DOUBLE_EQ(value, flags ? 5.0 : 5.0003);
    }
}

TEST_F(ValuePromptsTest, IntegersAreClampedToTheLimits) {
    ModalDialogScript() = [](QDialog &dialog) {
        QLineEdit *box = ValueBox(dialog);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "500");
        yvd_test::PressOk(dialog);
    };
    int value = 3;
    EXPECT_TRUE(
        gnGetIntFromUser(&value, 1, 100, "Enter the number of new points to add", "Add Points"));
    EXPECT_EQ(value, 100);

    ModalDialogScript() = [](QDialog &dialog) { dialog.reject(); };
    EXPECT_FALSE(gnGetIntFromUser(&value, 1, 100, "Prompt", "Title"));
    EXPECT_EQ(value, 100);
}

TEST_F(ValuePromptsTest, TheCoreNumberPromptIsTheRealPromptWithinItsBounds) {
    zyl::InstallScreenReports();
    std::string title;
    ModalDialogScript() = [&title](QDialog &dialog) {
        title = dialog.windowTitle().toStdString();
        QLineEdit *box = ValueBox(dialog);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "-20");
        yvd_test::PressOk(dialog);
    };
    double value = 1;
    EXPECT_TRUE(
        gnGetMessageHooks().askNumber("Confirm Z value", "Enter the Z value:", -10.5, 10, value));
    EXPECT_EQ(title, "Confirm Z value");
    EXPECT_EQ(value, -10.5);
    ModalDialogScript() = [](QDialog &dialog) { dialog.reject(); };
    EXPECT_FALSE(gnGetMessageHooks().askNumber("Confirm Z value", "", -10.5, 10, value));
    EXPECT_EQ(value, -10.5);
    gnGetMessageHooks() = gnMessageHooks();
}

TEST_F(ValuePromptsTest, TextsComeBackOnOkOnly) {
    std::string text = "Old";
    bool cancelled = false;
    ModalDialogScript() = [](QDialog &dialog) {
        ValueBox(dialog)->setText("Typed");
        dialog.reject();
    };
    EXPECT_FALSE(gnGetStdStringFromUser("New Dataset Name", "New dataset name", text, cancelled));
    EXPECT_EQ(text, "Old");
    EXPECT_TRUE(cancelled);

    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(ValueBox(dialog)->text(), "Old");
        ValueBox(dialog)->clear();
        yvd_test::PressOk(dialog);
    };
    EXPECT_TRUE(gnGetStdStringFromUser("New Dataset Name", "New dataset name", text, cancelled));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(cancelled);
}

TEST_F(ValuePromptsTest, AskMessageBoxMapsTheButtonToTheAnswer) {
    for (const int pressed : {zyl::mfc::IDYES, zyl::mfc::IDNO}) {
        zyl::mfc::MessageBoxFunctionSlot() = [&](zyl::mfc::MessageBoxRequest &request) {
            EXPECT_EQ(request.type, zyl::mfc::MB_YESNO);
            return pressed;
        };
        int answer = -5;
        EXPECT_EQ(gnAskMessageBox(1, "Replace?", zyl::mfc::MB_YESNO, &answer), pressed);
        EXPECT_EQ(answer, pressed == zyl::mfc::IDYES ? 1 : 0);
    }
}

} // namespace

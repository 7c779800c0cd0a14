#include "Shared1/mfc/controls/MessageRoutines.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "zylng/misc/TestSwitches.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace zyl::mfc;

class MessageRoutinesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        ModalDialogScript() = nullptr;
        MessageBoxFunctionSlot() = ShowQtMessageBox;
        zyl::GetTestSwitches() = {};
    }
};

QPushButton *ButtonWithText(QMessageBox &box, const QString &text) {
    for (QAbstractButton *button : box.buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    return nullptr;
}

TEST_F(MessageRoutinesTest, DontShowAgainCheckBoxWritesTheCallersFlag) {
    struct Case {
        bool flag;
        bool click;
        bool startsChecked;
        bool flagAfter;
    };
    for (const Case &c : {Case{true, true, false, false}, Case{true, false, false, true},
                          Case{false, true, true, true}}) {
        ModalDialogScript() = [&](QDialog &dialog) {
            auto &box = dynamic_cast<QMessageBox &>(dialog);
            ASSERT_NE(box.checkBox(), nullptr);
            EXPECT_EQ(box.checkBox()->text(), "Don't show again");
            EXPECT_EQ(box.checkBox()->isChecked(), c.startsChecked);
            EXPECT_EQ(box.text(), "Saved.");
            if (c.click)
                QTest::mouseClick(box.checkBox(), Qt::LeftButton);
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        };
        bool flag = c.flag;
        ShowMessage(0, "Saved.", &flag);
        EXPECT_EQ(flag, c.flagAfter) << c.flag << c.click;
    }
}

TEST_F(MessageRoutinesTest, QuestionsMapTheirButtonsAndCarryCustomTexts) {
    ModalDialogScript() = [](QDialog &dialog) {
        auto &box = dynamic_cast<QMessageBox &>(dialog);
        EXPECT_EQ(box.checkBox()->text(), "Don't ask again");
        QTest::mouseClick(box.checkBox(), Qt::LeftButton);
        QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
    };
    bool answer = false, keepAsking = true;
    AskYesNo(1, "Continue?", answer, &keepAsking);
    EXPECT_TRUE(answer);
    EXPECT_FALSE(keepAsking);

    for (const auto &[label, expected] :
         std::vector<std::pair<QString, int>>{{"New", 1}, {"Overwrite", 0}, {"Cancel", -1}}) {
        ModalDialogScript() = [&](QDialog &dialog) {
            auto &box = dynamic_cast<QMessageBox &>(dialog);
            ASSERT_NE(ButtonWithText(box, "New"), nullptr);
            ASSERT_NE(ButtonWithText(box, "Overwrite"), nullptr);
            QTest::mouseClick(ButtonWithText(box, label), Qt::LeftButton);
        };
        EXPECT_EQ(AskYesNoCancelCustom(1, "Exists.", "New", "Overwrite", "Cancel"), expected);
    }

    // Closing the box answers like Cancel.
    ModalDialogScript() = [](QDialog &dialog) { dialog.close(); };
    EXPECT_EQ(AskYesNoCancel(1, "Save?"), -1);
}

TEST_F(MessageRoutinesTest, BoxTypeCombinesTheKindsIconAndTheButtons) {
    std::vector<unsigned> types;
    MessageBoxFunctionSlot() = [&](MessageBoxRequest &request) {
        types.push_back(request.type);
        return IDNO;
    };
    bool answer = true;
    AskYesNo(2, "Really?", answer);
    ShowMessage(7, "Plain.");
    EXPECT_FALSE(answer);
    EXPECT_EQ(types, (std::vector<unsigned>{0x34, 0x0}));
}

TEST_F(MessageRoutinesTest, TestSwitchesSuppressBoxesAndPresetAnswers) {
    int shown = 0;
    MessageBoxFunctionSlot() = [&](MessageBoxRequest &) { return ++shown, IDOK; };
    zyl::GetTestSwitches() = {true, true, 1};
    bool flag = true, answer = false;
    ShowMessage(0, "Hidden.", &flag);
    AskYesNo(1, "Preset?", answer);
    EXPECT_TRUE(answer);
    EXPECT_EQ(AskYesNoCancel(1, "Preset?"), 1);
    EXPECT_TRUE(flag);
    EXPECT_EQ(shown, 0);

    // Without a box function nothing shows and the answer is "no".
    zyl::GetTestSwitches() = {};
    MessageBoxFunctionSlot() = nullptr;
    EXPECT_FALSE(AskOkCancel(1, "Nobody?", answer));
    EXPECT_EQ(AskYesNoCancel(1, "Nobody?"), -1);
}

} // namespace

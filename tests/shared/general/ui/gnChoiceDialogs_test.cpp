#include "shared/general/ui/gnChoiceDialogs.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/general/ui/DlgComboBox.h"
#include "shared/general/ui/DlgRadioGroup.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"
#include "zylng/misc/TestSwitches.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

class ChoiceDialogsTest : public ::testing::Test {
  protected:
    // The dialogs remember their positions in this profile.
    yvd_test::ScratchProfile profile;
    void TearDown() override {
        ModalDialogScript() = nullptr;
        zyl::GetTestSwitches() = {};
    }
};

TEST_F(ChoiceDialogsTest, RadioChoiceStartsAtTheCallersChoiceAndWritesTheClickedOne) {
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Precipitation Distribution");
        auto *second = qobject_cast<QRadioButton *>(GetDlgItem(&dialog, 1002));
        EXPECT_TRUE(second->isChecked());
        EXPECT_EQ(second->text(), "Southwestern Division criteria");
        QTest::mouseClick(GetDlgItem(&dialog, 1001), Qt::LeftButton);
        yvd_test::PressOk(dialog);
    };
    int choice = 1;
    EXPECT_TRUE(gnAskRadioChoice("Precipitation Distribution", "EM 1110-2-1411 criteria",
                                 "Southwestern Division criteria", &choice, "Which criteria?", 0));
    EXPECT_EQ(choice, 0);

    ModalDialogScript() = [](QDialog &dialog) { dialog.reject(); };
    EXPECT_FALSE(gnAskRadioChoice("Split Arc Options", "a", "b", &choice, nullptr, 0));
    EXPECT_EQ(choice, 0);
}

TEST_F(ChoiceDialogsTest, NoQuestionMakesTheDialogLowerAndHideCancelLeavesOkAlone) {
    int choice = 0, heightWith = 0, heightWithout = 0;
    ModalDialogScript() = [&](QDialog &dialog) { heightWith = dialog.height(); };
    gnAskRadioChoice("Select Arc type", "a", "b", &choice, "Question?", 0);
    ModalDialogScript() = [&](QDialog &dialog) {
        heightWithout = dialog.height();
        EXPECT_FALSE(GetDlgItem(&dialog, 1003)->isVisible());
        EXPECT_FALSE(GetDlgItem(&dialog, zyl::mfc::IDCANCEL)->isVisible());
        EXPECT_TRUE(GetDlgItem(&dialog, zyl::mfc::IDOK)->isVisible());
    };
    gnAskRadioChoice("Select Arc type", "a", "b", &choice, "", 1);
    EXPECT_LT(heightWithout, heightWith);
}

TEST_F(ChoiceDialogsTest, UnattendedRadioChoiceKeepsThePresetChoice) {
    zyl::GetTestSwitches().suppressQuestions = true;
    ModalDialogScript() = [](QDialog &) { ADD_FAILURE() << "no dialog while unattended"; };
    int choice = 1;
    EXPECT_TRUE(gnAskRadioChoice("t", "a", "b", &choice, "q", 0));
    EXPECT_EQ(choice, 1);
}

TEST_F(ChoiceDialogsTest, ListChooserShowsTheIndexFirstAndAnswersTheSelection) {
    ModalDialogScript() = [](QDialog &dialog) {
        auto *list = qobject_cast<QComboBox *>(GetDlgItem(&dialog, zyl::CDlgComboBox::IDC_LIST));
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentText(), "TIN 3");
        yvd_test::PressOk(dialog);
    };
    int index = 2;
    EXPECT_TRUE(gnChooseFromObjectList("Select a TIN", "Select TIN for interpolation",
                                       {CString("TIN 1"), CString("TIN 2"), CString("TIN 3")},
                                       &index));
    EXPECT_EQ(index, 2);

    ModalDialogScript() = [](QDialog &dialog) { yvd_test::PressOk(dialog); };
    EXPECT_TRUE(gnChooseFromList("Select shapefile", "Select", {}, &index));
    EXPECT_EQ(index, -1);
}

} // namespace

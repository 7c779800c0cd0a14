#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/contours/ui/CDlgContLabelOptions.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/DialogScript.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace yvd_test;
using zyl::mfc::ModalDialogScript;

namespace {

// One TIN that keeps labels placed earlier; questions are answered by `answer`.
class LabelOptionsDialog : public ::testing::Test {
  protected:
    LabelOptionsDialog() {
        tin = tnNewTin(tnTinList(), false, nullptr);
        tin->contourLabels = std::make_unique<cnContourLabelList>();
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            questions.push_back(request.text);
            return answer;
        };
    }
    ~LabelOptionsDialog() override {
        ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        tnDeleteAllTins(tnTinList());
    }
    static std::string Label(QDialog &dialog, int id) {
        return DialogItem<QLabel>(dialog, id)->text().toStdString();
    }

    tinrecord *tin = nullptr;
    int answer = zyl::mfc::IDOK;
    std::vector<std::string> questions;
};

TEST_F(LabelOptionsDialog, TheBoxesFollowTheirSwitchesAndShowOrdinals) {
    CDlgContLabelOptions dialog;
    dialog.m_options.labelatt.on = false;
    dialog.m_options.LBSPrecise = false;
    dialog.m_options.LBEvery = 22;
    dialog.m_options.LBStart = 111;
    dialog.m_options.LBDefaultCLR = 0;
    ModalDialogScript() = [&](QDialog &shown) {
        EXPECT_EQ(shown.windowTitle().toStdString(), "Contour Label Options");
        for (int id : {CDlgContLabelOptions::kEveryId, CDlgContLabelOptions::kStartId,
                       CDlgContLabelOptions::kSpacingId, CDlgContLabelOptions::kDigitsId})
            EXPECT_FALSE(IsDialogItemEnabled(shown, id)) << id;
        EXPECT_EQ(Label(shown, CDlgContLabelOptions::kEverySuffixId), "nd contour");
        EXPECT_EQ(Label(shown, CDlgContLabelOptions::kStartSuffixId), "th contour");
        EXPECT_TRUE(DialogItem<QAbstractButton>(shown, CDlgContLabelOptions::kContourColourId)
                        ->isChecked());

        ClickDialogCheckBox(shown, CDlgContLabelOptions::kPrecisionId);
        EXPECT_TRUE(IsDialogItemEnabled(shown, CDlgContLabelOptions::kDigitsId));
        TypeIntoDialogItem(shown, CDlgContLabelOptions::kDigitsId, "25");
        ClickDialogCheckBox(shown, CDlgContLabelOptions::kLabelEveryId);
        TypeIntoDialogItem(shown, CDlgContLabelOptions::kEveryId, "3");
        EXPECT_EQ(Label(shown, CDlgContLabelOptions::kEverySuffixId), "rd contour");
        ClickDialogCheckBox(shown, CDlgContLabelOptions::kFontColourId);
        ClickDialogCheckBox(shown, CDlgContLabelOptions::kParallelId);
        QTest::keyClick(&shown, Qt::Key_Return);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_TRUE(dialog.m_options.LBSPrecise);
    EXPECT_EQ(dialog.m_options.LBDigits, 20) << "clamped";
    EXPECT_TRUE(dialog.m_options.labelatt.on);
    EXPECT_EQ(dialog.m_options.LBEvery, 3);
    EXPECT_EQ(dialog.m_options.LBDefaultCLR, 1);
    EXPECT_EQ(dialog.m_options.LBParallel, 1);
}

TEST_F(LabelOptionsDialog, SwitchingAutomaticLabelsClearsThePlacedLabelsOnOk) {
    struct Case {
        bool toggle;
        bool ok;
        bool labelsKept;
    };
    for (const Case c :
         {Case{false, true, true}, Case{true, true, false}, Case{true, false, true}}) {
        tin->contourLabels = std::make_unique<cnContourLabelList>();
        CDlgContLabelOptions dialog;
        dialog.m_options.labelatt.on = true;
        ModalDialogScript() = [&](QDialog &shown) {
            if (c.toggle)
                ClickDialogCheckBox(shown, CDlgContLabelOptions::kLabelEveryId);
            QTest::keyClick(&shown, c.ok ? Qt::Key_Return : Qt::Key_Escape);
        };
        dialog.DoModal();
        EXPECT_EQ(tin->contourLabels != nullptr, c.labelsKept) << c.toggle << c.ok;
    }
}

TEST_F(LabelOptionsDialog, EraseAllAsksFirstAndIsOnlyOfferedWhileLabelsExist) {
    for (int reply : {zyl::mfc::IDCANCEL, zyl::mfc::IDOK}) {
        answer = reply;
        questions.clear();
        CDlgContLabelOptions dialog;
        dialog.m_options.labelatt.on = true;
        ModalDialogScript() = [&](QDialog &shown) {
            auto *erase = DialogItem<QPushButton>(shown, CDlgContLabelOptions::kEraseAllId);
            EXPECT_TRUE(erase->isEnabled());
            erase->click();
            const bool erased = reply == zyl::mfc::IDOK;
            EXPECT_EQ(erase->isEnabled(), !erased);
            EXPECT_EQ(DialogItem<QAbstractButton>(shown, CDlgContLabelOptions::kLabelEveryId)
                          ->isChecked(),
                      !erased);
            EXPECT_EQ(tin->contourLabels == nullptr, erased);
            QTest::keyClick(&shown, Qt::Key_Escape);
        };
        dialog.DoModal();
        EXPECT_EQ(questions, std::vector<std::string>{
                                 "Are you sure you want to clear all existing contour labels?"});
    }
    CDlgContLabelOptions dialog;
    ModalDialogScript() = [&](QDialog &shown) {
        EXPECT_FALSE(IsDialogItemEnabled(shown, CDlgContLabelOptions::kEraseAllId));
    };
    dialog.DoModal();
}

} // namespace

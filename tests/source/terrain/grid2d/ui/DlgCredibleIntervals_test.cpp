#include "source/terrain/grid2d/ui/DlgCredibleIntervals.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/terrain/grid2d/TwoDGridCredibleIntervals.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::CDlgCredibleIntervals;
using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

bool IsChecked(QDialog &dialog, int id) {
    return qobject_cast<QRadioButton *>(GetDlgItem(&dialog, id))->isChecked();
}

class DlgCredibleIntervalsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        ModalDialogScript() = nullptr;
        credibleIntervalLevel = 95;
    }
    int Run() {
        CDlgCredibleIntervals dialog;
        return dialog.DoModal();
    }
    yvd_test::ScratchProfile profile;
};

TEST_F(DlgCredibleIntervalsTest, TheLevelPreselectsItsChoice) {
    struct Case {
        int level;
        int checked;
    };
    for (const Case &c : {Case{95, CDlgCredibleIntervals::IDC_LEVEL_95},
                          Case{50, CDlgCredibleIntervals::IDC_LEVEL_50},
                          Case{120, CDlgCredibleIntervals::IDC_LEVEL_95},
                          Case{42, CDlgCredibleIntervals::IDC_LEVEL_CUSTOM}}) {
        credibleIntervalLevel = c.level;
        ModalDialogScript() = [c](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Select Credible Interval");
            EXPECT_TRUE(IsChecked(dialog, c.checked)) << c.level;
            QTest::keyClick(&dialog, Qt::Key_Escape);
        };
        Run();
        EXPECT_EQ(credibleIntervalLevel, c.level) << "Cancel keeps the level";
    }
}

TEST_F(DlgCredibleIntervalsTest, OkTakesTheChosenOrTypedLevel) {
    ModalDialogScript() = [](QDialog &dialog) {
        QTest::mouseClick(GetDlgItem(&dialog, CDlgCredibleIntervals::IDC_LEVEL_99), Qt::LeftButton);
        yvd_test::PressOk(dialog);
    };
    EXPECT_EQ(Run(), zyl::mfc::IDOK);
    EXPECT_EQ(credibleIntervalLevel, 99);
    ModalDialogScript() = [](QDialog &dialog) {
        QTest::mouseClick(GetDlgItem(&dialog, CDlgCredibleIntervals::IDC_LEVEL_CUSTOM),
                          Qt::LeftButton);
        qobject_cast<zyl::CEditJUVLInt *>(
            GetDlgItem(&dialog, CDlgCredibleIntervals::IDC_CUSTOM_VALUE))
            ->SetValue(42);
        yvd_test::PressOk(dialog);
    };
    Run();
    EXPECT_EQ(credibleIntervalLevel, 42);
}

} // namespace

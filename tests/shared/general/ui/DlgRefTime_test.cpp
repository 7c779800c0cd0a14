#include "shared/general/ui/DlgRefTime.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QDateEdit>
#include <QDateTime>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

class DlgRefTimeTest : public ::testing::Test {
  protected:
    void TearDown() override { ModalDialogScript() = nullptr; }
    yvd_test::ScratchProfile profile;
};

TEST_F(DlgRefTimeTest, SelectTakesThePickedDateAndTime) {
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Reference Time");
        auto *date = qobject_cast<QDateEdit *>(GetDlgItem(&dialog, zyl::CDlgRefTime::IDC_DATE));
        auto *clock = qobject_cast<QTimeEdit *>(GetDlgItem(&dialog, zyl::CDlgRefTime::IDC_TIME));
        EXPECT_EQ(date->date(), QDate(2003, 4, 5));
        EXPECT_EQ(clock->time(), QTime(6, 7, 8));
        date->setDate(QDate(2024, 5, 6));
        clock->setTime(QTime(7, 8, 9));
        yvd_test::PressOk(dialog);
    };
    COleDateTime time(2003, 4, 5, 6, 7, 8);
    zyl::CDlgRefTime().RunForTime(time);
    EXPECT_EQ(std::vector<int>({time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(),
                                time.GetMinute(), time.GetSecond()}),
              std::vector<int>({2024, 5, 6, 7, 8, 9}));
}

TEST_F(DlgRefTimeTest, NeverSetTimeStartsAtNowAndCancelKeepsIt) {
    QDate shown;
    ModalDialogScript() = [&](QDialog &dialog) {
        shown = qobject_cast<QDateEdit *>(GetDlgItem(&dialog, zyl::CDlgRefTime::IDC_DATE))->date();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    COleDateTime time(1899, 12, 30, 0, 0, 0);
    zyl::CDlgRefTime().RunForTime(time);
    const QDate today = QDate::currentDate();
    EXPECT_LE(std::abs(shown.daysTo(today)), 1);
    EXPECT_EQ(time.GetYear(), shown.year());
    EXPECT_EQ(time.GetMonth(), shown.month());
    EXPECT_EQ(time.GetDay(), shown.day());
}

} // namespace

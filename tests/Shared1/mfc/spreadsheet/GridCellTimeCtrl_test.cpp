#include "Shared1/mfc/spreadsheet/GridCellTimeCtrl.h"

#include "Shared1/mfc/grid/GridTestWindow.h"
#include "Shared1/mfc/spreadsheet/InPlaceTimeCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include <QCalendarWidget>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A sheet with a date column 1 and a date-and-time column 2 in the fixed
// text format, under one fixed row.
class TimeCellTest : public ::testing::Test {
  protected:
    TimeCellTest() : window(new zyl::CSpreadSheetJUVL) {
        sheet = static_cast<zyl::CSpreadSheetJUVL *>(window.grid);
        sheet->SetRowCount(4);
        sheet->SetColumnCount(3);
        sheet->SetFixedRowCount(1);
        auto dateOnly = std::make_shared<zyl::ColTypeTIM>(1, "", true, false);
        dateOnly->m_format1 = zyl::CGridCellTimeCtrl::FIXED_PICKER_FORMAT;
        dateOnly->m_format2 = zyl::CGridCellTimeCtrl::FIXED_TEXT_FORMAT;
        sheet->SetColumnType(dateOnly);
        auto withTime = std::make_shared<zyl::ColTypeTIM>(2, "^", true, true);
        withTime->m_format1 = zyl::CGridCellTimeCtrl::FIXED_PICKER_FORMAT;
        withTime->m_format2 = zyl::CGridCellTimeCtrl::FIXED_TEXT_FORMAT;
        sheet->SetColumnType(withTime);
        for (int col = 0; col < 3; ++col)
            sheet->SetColumnWidth(col, col == 0 ? 40 : 170);
        sheet->setFocus();
    }
    zyl::CGridCellTimeCtrl *Cell(int row, int col) {
        return dynamic_cast<zyl::CGridCellTimeCtrl *>(sheet->GetCell(row, col));
    }
    zyl::CInPlaceTimeCtrl *Picker() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return sheet->viewport()->findChild<zyl::CInPlaceTimeCtrl *>();
    }
    void DoubleClick(int row, int col) {
        QRect rect;
        ASSERT_TRUE(sheet->GetCellRect(row, col, rect));
        const QPoint text(rect.left() + 5, rect.center().y());
        QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, text);
        QTest::mousePress(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, text);
        QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, text);
        QTest::mouseRelease(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, text);
    }

    yvd_test::GridTestWindow window;
    zyl::CSpreadSheetJUVL *sheet = nullptr;
};

TEST_F(TimeCellTest, TextsReadIntoValuesAndCaretMeansNow) {
    const COleDateTime before = COleDateTime::GetCurrentTime();
    zyl::CGridCellTimeCtrl *now = Cell(1, 2);
    ASSERT_NE(now, nullptr);
    ASSERT_TRUE(now->GetValue());
    EXPECT_LT(std::abs(*now->GetValue() - before), 5.0 / 86400)
        << "'^' is the moment the cell was made";
    EXPECT_EQ(now->GetText(), now->GetValue()->Format(zyl::CGridCellTimeCtrl::FIXED_TEXT_FORMAT));

    sheet->SetItemText(1, 1, "2021-07-04 15:05:09");
    EXPECT_EQ(sheet->GetItemText(1, 1), "04-Jul-2021 15:05:09")
        << "shown in the cell's format, not as typed";
    // Nonsense keeps what was there.
    sheet->SetItemText(1, 1, "nonsense");
    EXPECT_EQ(sheet->GetItemText(1, 1), "04-Jul-2021 15:05:09");
    EXPECT_EQ(Cell(1, 1)->GetValue()->GetYear(), 2021);

    sheet->SetItemText(1, 1, "");
    EXPECT_FALSE(Cell(1, 1)->GetValue());
    EXPECT_EQ(sheet->GetItemText(1, 1), "");
}

TEST_F(TimeCellTest, AnEmptyCellOpensOnlyOnADoubleClickWithTheCurrentTime) {
    QRect rect;
    ASSERT_TRUE(sheet->GetCellRect(2, 1, rect));
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(rect.right() - 4, rect.center().y()));
    EXPECT_EQ(Picker(), nullptr) << "no value, no picker from the arrow";
    DoubleClick(2, 1);
    zyl::CInPlaceTimeCtrl *picker = Picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(Cell(2, 1)->GetValue());
    EXPECT_LT(std::abs(*Cell(2, 1)->GetValue() - COleDateTime::GetCurrentTime()), 5.0 / 86400);
    picker->EndEdit();
}

TEST_F(TimeCellTest, EndingThePickerStoresTheDateAloneUnlessTheCellHasATime) {
    sheet->SetItemText(1, 1, "2021-07-04 15:05:09");
    DoubleClick(1, 1);
    zyl::CInPlaceTimeCtrl *picker = Picker();
    ASSERT_NE(picker, nullptr);
    picker->setDateTime(QDateTime(QDate(2022, 3, 5), QTime(10, 20, 30)));
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(sheet->GetItemText(1, 1), "05-Mar-2022 0:00:00");

    sheet->SetItemText(1, 2, "2021-07-04 15:05:09");
    DoubleClick(1, 2);
    picker = Picker();
    ASSERT_NE(picker, nullptr);
    picker->setDateTime(QDateTime(QDate(2022, 3, 5), QTime(10, 20, 30)));
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(sheet->GetItemText(1, 2), "05-Mar-2022 10:20:30");
}

TEST_F(TimeCellTest, TabWhileTheCalendarIsDownStaysInThePicker) {
    sheet->SetItemText(1, 1, "2021-07-04");
    DoubleClick(1, 1);
    zyl::CInPlaceTimeCtrl *picker = Picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->calendarWidget(), nullptr);
    picker->calendarWidget()->window()->show();
    ASSERT_TRUE(picker->IsCalendarDropped());
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_TRUE(Cell(1, 1)->IsEditing());
    picker->calendarWidget()->window()->hide();
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_FALSE(Cell(1, 1)->IsEditing());
}

TEST_F(TimeCellTest, ADoubleClickOnACellPartlyInViewOpensThePicker) {
    sheet->SetColumnWidth(0, 180);
    sheet->SetColumnWidth(1, 180);
    sheet->SetColumnWidth(2, 180);
    sheet->SetItemText(1, 2, "2021-07-04 15:05:09");
    DoubleClick(1, 2);
    EXPECT_GT(sheet->horizontalScrollBar()->value(), 0) << "the cell was scrolled into view";
    zyl::CInPlaceTimeCtrl *picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Cell(1, 2)->GetEditWnd(), picker);
    picker->EndEdit();
    EXPECT_FALSE(Cell(1, 2)->IsEditing());
}

TEST(InPlaceTimeCtrl, RegionalPicturesQuoteTheirLiteralText) {
    EXPECT_EQ(zyl::CInPlaceTimeCtrl::QuotedPicture("M/d/yyyy").toStdString(), "M'/'d'/'yyyy");
    EXPECT_EQ(zyl::CInPlaceTimeCtrl::QuotedPicture("h:mm:ss AP").toStdString(), "h':'mm':'ss' 'AP");
    EXPECT_EQ(zyl::CInPlaceTimeCtrl::QuotedPicture("yyyy.MM.dd.").toStdString(),
              "yyyy'.'MM'.'dd'.'")
        << "a picture ending in literal text gets its quote closed";
}

} // namespace

#include "Shared1/mfc/spreadsheet/GridCellButton.h"
#include "Shared1/mfc/spreadsheet/GridCellCheckbox.h"
#include "Shared1/mfc/spreadsheet/GridCellTextAndButton.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include "Shared1/mfc/grid/GridTestWindow.h"
#include "Shared1/mfc/grid/InPlaceEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A sheet with a check-box column 1, a button column 2 and a text-and-button
// column 3 under one fixed row.
class TypedCellsTest : public ::testing::Test {
  protected:
    TypedCellsTest() : window(new zyl::CSpreadSheetJUVL) {
        sheet = static_cast<zyl::CSpreadSheetJUVL *>(window.grid);
        sheet->SetRowCount(4);
        sheet->SetColumnCount(4);
        sheet->SetFixedRowCount(1);
        sheet->SetColumnType(std::make_shared<zyl::ColTypeTOG>(1, "  Use  ", true));
        sheet->SetColumnType(std::make_shared<zyl::ColTypeBTN>(2, "Edit"));
        sheet->SetColumnType(std::make_shared<zyl::ColTypeTextAndButton>(3, "curve"));
        sheet->SetColumnType(std::make_shared<zyl::ColTypeINT>(0));
        for (int col = 0; col < 4; ++col)
            sheet->SetColumnWidth(col, 90);
        sheet->setFocus();
    }
    QRect Rect(int row, int col) {
        QRect rect;
        EXPECT_TRUE(sheet->GetCellRect(row, col, rect));
        return rect;
    }
    int CellActions() const {
        const std::vector<int> codes = window.Codes();
        return int(std::count(codes.begin(), codes.end(), zyl::gridnotify::CellAction));
    }

    yvd_test::GridTestWindow window;
    zyl::CSpreadSheetJUVL *sheet = nullptr;
};

TEST_F(TypedCellsTest, ColumnsMakeTheirCellsFromTheirTypes) {
    for (int row = 1; row < 4; ++row) {
        auto *box = dynamic_cast<zyl::CGridCellCheckbox *>(sheet->GetCell(row, 1));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetData(), 1) << "toggle columns start checked";
        EXPECT_TRUE(box->IsReadOnly());
        EXPECT_EQ(box->GetText(), "  Use  ");
        auto *button = dynamic_cast<zyl::CGridCellButton *>(sheet->GetCell(row, 2));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetText(), "Edit");
        EXPECT_TRUE(button->IsReadOnly());
        EXPECT_EQ(sheet->GetItemText(row, 3), "curve");
    }
    EXPECT_EQ(dynamic_cast<zyl::CGridCellCheckbox *>(sheet->GetCell(0, 1)), nullptr);
    sheet->SetItemText(2, 0, "12.9");
    EXPECT_EQ(sheet->GetItemText(2, 0), "12") << "the integer column reads typed text";
    sheet->viewport()->repaint();
}

TEST_F(TypedCellsTest, ClicksAndSpaceToggleTheCheckBox) {
    const QRect cell = Rect(1, 1);
    const QPoint box(cell.left() + 5, cell.center().y());
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_EQ(sheet->GetItemData(1, 1), 0);
    EXPECT_EQ(CellActions(), 1);
    // Beside the box nothing changes.
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left() + 60, box.y()));
    EXPECT_EQ(sheet->GetItemData(1, 1), 0);

    sheet->SetFocusCell(2, 1);
    QTest::keyClick(sheet, Qt::Key_Space);
    EXPECT_EQ(sheet->GetItemData(2, 1), 0);
    EXPECT_EQ(CellActions(), 2);
    sheet->SetItemEnabled(3, 1, false);
    sheet->SetFocusCell(3, 1);
    QTest::keyClick(sheet, Qt::Key_Space);
    EXPECT_EQ(sheet->GetItemData(3, 1), 1) << "a disabled box does not toggle";
    EXPECT_EQ(CellActions(), 2);

    sheet->SetSelectedRange(1, 1, 2, 1);
    sheet->SetItemData(2, 1, 1);
    sheet->OnEditCopy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "0-Use\r\n1-Use");
    zyl::CGridCellCheckbox bare;
    EXPECT_EQ(bare.GetCopyText(), "0");
}

TEST_F(TypedCellsTest, AButtonCellClickedAwayFromItsEdgesTellsTheParent) {
    const QRect cell = Rect(1, 2);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(CellActions(), 1);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left() + 2, cell.center().y()));
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left() + cell.width() - 3, cell.center().y()));
    EXPECT_EQ(CellActions(), 1) << "within 4 pixels of either end there is no button";
    sheet->SetFocusCell(2, 2);
    QTest::keyClick(sheet, Qt::Key_Space);
    EXPECT_EQ(CellActions(), 2);
    EXPECT_FALSE(sheet->GetCell(2, 2)->IsEditing());
}

TEST_F(TypedCellsTest, TextAndButtonEditsItsTextAndReportsItsButton) {
    const QRect cell = Rect(2, 3);
    const int strip = zyl::CGridCellTextAndButton::ButtonStripWidth(cell.width() - 1);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left() + cell.width() - strip / 2 - 1, cell.center().y()));
    EXPECT_EQ(CellActions(), 1);
    // The text part: the first click focuses, the second starts the editor.
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left() + 10, cell.center().y()));
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.left() + 10, cell.center().y()));
    ASSERT_TRUE(sheet->GetCell(2, 3)->IsEditing());
    QWidget *editor = sheet->GetCell(2, 3)->GetEditWnd();
    EXPECT_LE(editor->geometry().right(), cell.right() - strip - 4);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(CellActions(), 1);
}

} // namespace

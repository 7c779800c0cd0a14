#include "Shared1/mfc/spreadsheet/GridCellCombo.h"

#include "Shared1/mfc/grid/GridTestWindow.h"
#include "Shared1/mfc/spreadsheet/InPlaceList.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A sheet with a list-only column 1 ("Yes", "No") and an editable column 2
// under one fixed row.
class ComboCellTest : public ::testing::Test {
  protected:
    ComboCellTest() : window(new zyl::CSpreadSheetJUVL) {
        sheet = static_cast<zyl::CSpreadSheetJUVL *>(window.grid);
        sheet->SetRowCount(4);
        sheet->SetColumnCount(3);
        sheet->SetFixedRowCount(1);
        const std::vector<std::string> options{"Yes", "No"};
        sheet->SetColumnType(std::make_shared<zyl::ColTypeCBX>(1, &options, true, true));
        sheet->SetColumnType(std::make_shared<zyl::ColTypeCBX>(2, &options, false, true));
        for (int col = 0; col < 3; ++col)
            sheet->SetColumnWidth(col, 100);
        sheet->setFocus();
    }
    zyl::CGridCellCombo *Cell(int row, int col) {
        return dynamic_cast<zyl::CGridCellCombo *>(sheet->GetCell(row, col));
    }
    // The open list; closed ones are gone first.
    zyl::CInPlaceList *List() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return sheet->viewport()->findChild<zyl::CInPlaceList *>();
    }
    QPoint Arrow(int row, int col) {
        QRect rect;
        EXPECT_TRUE(sheet->GetCellRect(row, col, rect));
        return QPoint(rect.right() - 4, rect.center().y());
    }

    yvd_test::GridTestWindow window;
    zyl::CSpreadSheetJUVL *sheet = nullptr;
};

TEST_F(ComboCellTest, AListOnlyCellTakesOnlyItsOptions) {
    zyl::CGridCellCombo *cell = Cell(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsListOnly());
    sheet->SetItemText(1, 1, "No");
    EXPECT_EQ(cell->GetData(), 1);
    sheet->SetItemText(1, 1, "yes");
    EXPECT_EQ(sheet->GetItemText(1, 1), "No") << "not an option: the text stays";
    sheet->SetItemData(1, 1, 0);
    EXPECT_EQ(sheet->GetItemText(1, 1), "Yes");
    sheet->SetItemData(1, 1, 5);
    EXPECT_EQ(sheet->GetItemText(1, 1), "Yes");
    sheet->SetItemText(1, 1, "");
    EXPECT_EQ(cell->GetData(), -1);
    sheet->SetItemText(1, 2, "anything");
    EXPECT_EQ(sheet->GetItemText(1, 2), "anything") << "the editable column takes any text";
}

TEST_F(ComboCellTest, TheArrowOpensTheListAndPickingAnItemEndsTheEdit) {
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, Arrow(2, 1));
    zyl::CInPlaceList *list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->count(), 2);
    list->setCurrentIndex(1);
    Q_EMIT list->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(sheet->GetItemText(2, 1), "No");
    EXPECT_FALSE(Cell(2, 1)->IsEditing());

    sheet->SetItemReadOnly(3, 1, true);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, Arrow(3, 1));
    EXPECT_EQ(List(), nullptr) << "a read-only cell opens nothing";
}

TEST_F(ComboCellTest, EscapeRestoresTheTextTheEditBeganWith) {
    sheet->SetItemText(1, 2, "No");
    sheet->SetFocusCell(1, 2);
    QTest::keyClicks(sheet, "x");
    zyl::CInPlaceList *list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isEditable());
    EXPECT_EQ(list->currentText().toStdString(), "x") << "a typed key replaces the text";
    QTest::keyClick(list->lineEdit(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(sheet->GetItemText(1, 2), "No");

    QTest::keyClick(sheet, Qt::Key_Backspace);
    list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText().toStdString(), "N") << "Backspace removes the last character";
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(sheet->GetItemText(1, 2), "N");
}

TEST_F(ComboCellTest, TheDropDownIsAtMost200PixelsWide) {
    const std::vector<std::string> wide{"a", std::string(80, 'W')};
    sheet->SetColumnType(std::make_shared<zyl::ColTypeCBX>(1, &wide, true, true));
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, Arrow(1, 1));
    zyl::CInPlaceList *list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->DropDownWidth(), 200);
    EXPECT_GE(list->view()->minimumWidth(), 200);
    list->EndEdit();
}

TEST_F(ComboCellTest, ADoubleClickAnywhereOpensTheList) {
    QRect rect;
    ASSERT_TRUE(sheet->GetCellRect(2, 1, rect));
    const QPoint text(rect.left() + 5, rect.center().y());
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, text);
    EXPECT_EQ(List(), nullptr) << "a click on the text opens nothing";
    QTest::mousePress(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, text);
    QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, text);
    QTest::mouseRelease(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, text);
    EXPECT_NE(List(), nullptr);
}

} // namespace

#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include "Shared1/mfc/grid/GridTestWindow.h"
#include "Shared1/mfc/spreadsheet/SsResizableSpreadSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A spreadsheet whose cell menu records its items' states and chooses Copy.
class MenuRecordingSheet : public zyl::CSpreadSheetJUVL {
  public:
    std::vector<std::pair<std::string, bool>> items;
    int menus = 0;

  protected:
    int TrackCellMenu(QMenu &menu, QPoint) override {
        ++menus;
        items.clear();
        for (QAction *action : menu.actions())
            items.emplace_back(action->text().toStdString(), action->isEnabled());
        return 2;
    }
};

// A marker cell for a kind registered by the test itself.
class MarkedCell : public zyl::CGridCell {
  public:
    int mark = 0;
};

// A sheet of 5 rows and 4 columns under one fixed row and one fixed column,
// texts "<row><col>" everywhere.
class SpreadSheetTest : public ::testing::Test {
  protected:
    explicit SpreadSheetTest(zyl::CSpreadSheetJUVL *shown = new MenuRecordingSheet)
        : window(shown) {
        sheet = static_cast<zyl::CSpreadSheetJUVL *>(window.grid);
        sheet->SetRowCount(5);
        sheet->SetColumnCount(4);
        sheet->SetFixedRowCount(1);
        sheet->SetFixedColumnCount(1);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 4; ++col)
                sheet->SetItemText(row, col, std::to_string(row) + std::to_string(col));
    }
    QPoint Centre(int row, int col) {
        QRect rect;
        EXPECT_TRUE(sheet->GetCellRect(row, col, rect));
        return rect.center();
    }

    yvd_test::GridTestWindow window;
    zyl::CSpreadSheetJUVL *sheet = nullptr;
};

TEST_F(SpreadSheetTest, AColumnTypeRebuildsTheNonFixedCellsEmpty) {
    auto type = std::make_shared<zyl::ColTypeINT>(2);
    sheet->SetColumnType(type);
    EXPECT_EQ(sheet->GetColumnKind(2), zyl::COLTYPE_INT);
    EXPECT_EQ(sheet->GetColumnType(2), type);
    EXPECT_EQ(sheet->GetItemText(0, 2), "02") << "the fixed row keeps its heading";
    for (int row = 1; row < 5; ++row)
        EXPECT_EQ(sheet->GetItemText(row, 2), "") << row;
    EXPECT_EQ(sheet->GetItemText(1, 3), "13") << "other columns are untouched";

    // A fixed column's cells in non-fixed rows become plain and empty.
    sheet->SetColumnType(std::make_shared<zyl::ColTypeINT>(0));
    EXPECT_EQ(sheet->GetItemText(2, 0), "");
    EXPECT_TRUE(sheet->GetCell(2, 0)->IsFixedCol());
    EXPECT_EQ(sheet->GetItemText(0, 0), "00");
}

TEST_F(SpreadSheetTest, KindMinusOneRemovesTheColumnsTypeAndASecondTypeReplacesTheFirst) {
    sheet->SetColumnType(std::make_shared<zyl::ColTypeINT>(1));
    sheet->SetColumnType(std::make_shared<zyl::ColTypeFLT>(1, -1, false, -1));
    EXPECT_EQ(sheet->GetColumnKind(1), zyl::COLTYPE_FLT);
    sheet->SetItemText(3, 1, "kept until the type goes");
    sheet->SetColumnType(std::make_shared<zyl::ColType>(1, zyl::COLTYPE_NONE));
    EXPECT_EQ(sheet->GetColumnKind(1), zyl::COLTYPE_NONE);
    EXPECT_EQ(sheet->GetColumnType(1), nullptr);
    EXPECT_EQ(sheet->GetItemText(3, 1), "");
    // Removing a type from a column without one changes nothing.
    sheet->SetItemText(3, 1, "stays");
    sheet->SetColumnType(std::make_shared<zyl::ColType>(1, zyl::COLTYPE_NONE));
    EXPECT_EQ(sheet->GetItemText(3, 1), "stays");
}

TEST_F(SpreadSheetTest, RegisteredKindsMakeTheirCellsAndOthersStayPlain) {
    // Kind 7 has no cell class of its own yet; the test lends it one.
    const auto previous = zyl::CSpreadSheetJUVL::RegisterTypedCellKind(
        zyl::COLTYPE_COLR, [](const zyl::CGridCellBase &plain, const zyl::ColType &) {
            auto cell = std::make_unique<MarkedCell>();
            cell->Assign(plain);
            cell->mark = 7;
            return cell;
        });
    sheet->SetColumnType(std::make_shared<zyl::ColTypeCOLR>(3));
    auto *marked = dynamic_cast<MarkedCell *>(sheet->GetCell(2, 3));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->mark, 7);
    EXPECT_EQ(marked->GetGrid(), sheet);
    EXPECT_EQ(dynamic_cast<MarkedCell *>(sheet->GetCell(0, 3)), nullptr)
        << "fixed cells stay plain";
    // Rows added later take the column's type; a single cell may differ.
    sheet->SetRowCount(6);
    EXPECT_NE(dynamic_cast<MarkedCell *>(sheet->GetCell(5, 3)), nullptr);
    sheet->SetCellType(4, zyl::COLTYPE_COLR, std::make_shared<zyl::ColTypeCOLR>(2));
    EXPECT_NE(dynamic_cast<MarkedCell *>(sheet->GetCell(4, 2)), nullptr);
    EXPECT_EQ(dynamic_cast<MarkedCell *>(sheet->GetCell(3, 2)), nullptr);
    sheet->SetCellType(9, zyl::COLTYPE_COLR, std::make_shared<zyl::ColTypeCOLR>(2));
    zyl::CSpreadSheetJUVL::RegisterTypedCellKind(zyl::COLTYPE_COLR, previous);
    // A type stored for a column that is not there yet waits for it.
    sheet->SetColumnType(std::make_shared<zyl::ColTypeCOLR>(6));
    EXPECT_EQ(sheet->GetColumnCount(), 4);
    EXPECT_EQ(sheet->GetColumnKind(6), zyl::COLTYPE_COLR);
}

TEST_F(SpreadSheetTest, TheRowHeightFitsWholeRowsIntoTheWindow) {
    // Narrow columns keep the horizontal scroll bar out of the client area.
    for (int col = 0; col < 4; ++col)
        sheet->SetColumnWidth(col, 20);
    for (const auto &[defaultHeight, fitted] :
         {std::pair{17, 20}, std::pair{18, 20}, std::pair{25, 25}}) {
        for (bool fixedRow : {false, true})
            for (bool fixedCol : {false, true})
                sheet->GetDefaultCell(fixedRow, fixedCol)->SetHeight(defaultHeight);
        window.resize(400, 100);
        sheet->setFixedHeight(100);
        QApplication::processEvents();
        ASSERT_EQ(sheet->viewport()->height(), 100);
        sheet->setMinimumHeight(0);
        sheet->setMaximumHeight(QWIDGETSIZE_MAX);
        sheet->PreSubclassWindow();
        EXPECT_EQ(sheet->GetDefaultCell(false, false)->GetHeight(), fitted) << defaultHeight;
        EXPECT_EQ(sheet->GetDefaultCell(true, true)->GetHeight(), fitted);
        EXPECT_EQ(sheet->height(), 100 - 100 % fitted);
    }
}

TEST_F(SpreadSheetTest, TheCellMenuGreysCutAndPasteOnReadOnlyCells) {
    auto *recording = static_cast<MenuRecordingSheet *>(sheet);
    sheet->SetItemReadOnly(2, 2, true);
    QTest::mouseClick(sheet->viewport(), Qt::RightButton, Qt::NoModifier, Centre(2, 2));
    ASSERT_EQ(recording->menus, 1);
    const std::vector<std::pair<std::string, bool>> greyed{
        {"Cut", false}, {"Copy", true}, {"Paste", false}};
    EXPECT_EQ(recording->items, greyed);
    QTest::mouseClick(sheet->viewport(), Qt::RightButton, Qt::NoModifier, Centre(3, 2));
    const std::vector<std::pair<std::string, bool>> enabled{
        {"Cut", true}, {"Copy", true}, {"Paste", true}};
    EXPECT_EQ(recording->items, enabled);
    sheet->SetSelectedRange(1, 1, 1, 2);
    QTest::mouseClick(sheet->viewport(), Qt::RightButton, Qt::NoModifier, Centre(1, 1));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "11\t12") << "the menu's Copy ran";
}

TEST_F(SpreadSheetTest, FunctionKeysOnPlainCellsGoOnToTheGridsEditor) {
    sheet->SetFocusCell(2, 2);
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_F5);
    ASSERT_TRUE(sheet->GetCell(2, 2)->IsEditing());
    QTest::keyClick(sheet->GetCell(2, 2)->GetEditWnd(), Qt::Key_Escape);
    EXPECT_EQ(sheet->GetItemText(2, 2), "22");
    QTest::keyClick(sheet, Qt::Key_F6);
    EXPECT_TRUE(sheet->GetCell(2, 2)->IsEditing());
}

class ResizableSheetTest : public SpreadSheetTest {
  protected:
    ResizableSheetTest() : SpreadSheetTest(new zyl::SsResizableSpreadSheet) {}
};

TEST_F(ResizableSheetTest, RightClicksGoToTheParentWithoutAMenu) {
    window.records.clear();
    QTest::mouseClick(sheet->viewport(), Qt::RightButton, Qt::NoModifier, Centre(3, 2));
    ASSERT_FALSE(window.records.empty());
    EXPECT_EQ(window.records.back().code, zyl::gridnotify::RightClick);
    EXPECT_EQ(window.records.back().row, 3);
    EXPECT_EQ(window.records.back().col, 2);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(SpreadSheetTest, LosingTheFocusAndAChildsValueChangeReachTheParent) {
    sheet->setFocus();
    sheet->SetFocusCell(2, 3);
    window.records.clear();
    sheet->OnChildValueChanged();
    ASSERT_EQ(window.records.size(), 1u);
    EXPECT_EQ(window.records[0].code, zyl::gridnotify::ValueChanged);
    EXPECT_EQ(window.records[0].row, 2);
    EXPECT_EQ(window.records[0].col, 3);
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(window.records.back().code, zyl::gridnotify::FocusLost);
}

} // namespace

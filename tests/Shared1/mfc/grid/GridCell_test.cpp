#include "Shared1/mfc/grid/GridCell.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/grid/GridDefaultCell.h"
#include "Shared1/mfc/grid/GridTestWindow.h"
#include "Shared1/mfc/grid/InPlaceEdit.h"
#include "Shared1/mfc/grid/TitleTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GridCellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = window.grid;
        grid->SetRowCount(5);
        grid->SetColumnCount(4);
        grid->SetFixedRowCount(1);
        grid->SetFixedColumnCount(1);
        grid->SetItemText(2, 2, "12.5");
        grid->setFocus();
    }
    // The open editor of the grid, null when none.
    QLineEdit *Editor() const { return grid->viewport()->findChild<zyl::CInPlaceEdit *>(); }

    yvd_test::GridTestWindow window;
    zyl::CGridCtrl *grid = nullptr;
};

TEST_F(GridCellTest, UnsetAttributesComeFromTheRegionsDefaultCell) {
    zyl::CGridCellBase *cell = grid->GetCell(2, 2);
    zyl::CGridCellBase *heading = grid->GetCell(0, 2);
    EXPECT_EQ(cell->GetDefaultCell(), grid->GetDefaultCell(false, false));
    EXPECT_EQ(heading->GetDefaultCell(), grid->GetDefaultCell(true, false));
    EXPECT_EQ(grid->GetCell(0, 0)->GetDefaultCell(), grid->GetDefaultCell(true, true));
    EXPECT_EQ(cell->GetFormat(), 0x8824u);
    EXPECT_EQ(cell->GetTextClr(), zyl::GRID_CLR_DEFAULT);
    cell->SetTextClr(zyl::GridRgb(0, 0, 0));
    EXPECT_EQ(cell->GetTextClr(), 0u) << "black is a colour of its own";
    cell->SetFormat(zyl::DT_RIGHT);
    EXPECT_EQ(cell->GetFormat(), zyl::DT_RIGHT);
    EXPECT_TRUE(cell->IsDefaultFont());
    QFont bold = grid->font();
    bold.setBold(true);
    cell->SetFont(&bold);
    EXPECT_FALSE(cell->IsDefaultFont());
    zyl::CGridCell copy;
    copy.Assign(*cell);
    EXPECT_EQ(copy.GetText(), "12.5");
    EXPECT_TRUE(copy.GetFont().bold());
    EXPECT_EQ(copy.GetFormat(), zyl::DT_RIGHT);
}

TEST_F(GridCellTest, DefaultCellsSizeThemselvesByTheirFont) {
    zyl::CGridDefaultCell defaults;
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    defaults.SetFont(&font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(defaults.GetWidth(), metrics.horizontalAdvance(" XXXXXXXXXXXX "));
    EXPECT_EQ(defaults.GetHeight(), metrics.height() * 3 / 2);
    EXPECT_EQ(int(defaults.GetMargin()), metrics.horizontalAdvance(' '));
    EXPECT_TRUE(defaults.IsReadOnly());
    defaults.SetState(0);
    EXPECT_TRUE(defaults.IsReadOnly());
    // New rows take the normal default cell's height.
    grid->SetRowCount(6);
    EXPECT_EQ(grid->GetRowHeight(5), grid->GetDefaultCell(false, false)->GetHeight());
}

TEST_F(GridCellTest, TheFirstKeyDecidesHowTheEditorStarts) {
    struct Case {
        int key;
        const char *text;
        const char *selected;
        int cursor;
    };
    for (const Case &c :
         {Case{'7', "7", "", 1}, Case{Qt::Key_Backspace, "12.", "", 3},
          Case{zyl::GRID_EDIT_BY_MOUSE, "12.5", "", 4}, Case{Qt::Key_Return, "12.5", "", 4},
          Case{Qt::Key_Tab, "12.5", "12.5", 4}}) {
        grid->OnEditCell(2, 2, QPoint(-1, -1), c.key);
        QLineEdit *editor = Editor();
        ASSERT_NE(editor, nullptr) << c.key;
        EXPECT_EQ(editor->text().toStdString(), c.text) << c.key;
        EXPECT_EQ(editor->selectedText().toStdString(), c.selected) << c.key;
        EXPECT_EQ(editor->cursorPosition(), c.cursor) << c.key;
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(grid->GetItemText(2, 2), "12.5") << "Escape puts the first text back";
        EXPECT_FALSE(grid->GetCell(2, 2)->IsEditing());
    }
}

TEST_F(GridCellTest, ArrowsMoveTheCaretOnlyInAnEditorTheMouseStarted) {
    grid->OnEditCell(2, 2, QPoint(-1, -1), zyl::GRID_EDIT_BY_MOUSE);
    QLineEdit *editor = Editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_EQ(editor->cursorPosition(), 3);
    EXPECT_TRUE(grid->GetCell(2, 2)->IsEditing());
    QTest::keyClick(editor, Qt::Key_Left, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(grid->GetCell(2, 2)->IsEditing()) << "Ctrl with an arrow leaves";

    grid->SetFocusCell(2, 2);
    grid->OnEditCell(2, 2, QPoint(-1, -1), '3');
    editor = Editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "4");
    QTest::keyClick(editor, Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_FALSE(grid->GetCell(2, 2)->IsEditing());
    EXPECT_EQ(grid->GetItemText(2, 2), "34");
    EXPECT_TRUE(grid->GetCell(2, 2)->IsModified());
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(2, 1)) << "Left ended the edit and moved on";
    EXPECT_TRUE(grid->GetCell(2, 1)->IsEditing()) << "editing goes on in the cell on the left";
}

TEST_F(GridCellTest, ARefusedCommitKeepsTheCellsText) {
    window.refuse = [](int code, int, int) { return code == zyl::gridnotify::EndEdit; };
    grid->OnEditCell(2, 2, QPoint(-1, -1), '9');
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(window.records.empty());
    EXPECT_EQ(window.records.back().code, zyl::gridnotify::EndEdit);
    EXPECT_EQ(window.records.back().text, "9");
    EXPECT_EQ(grid->GetItemText(2, 2), "12.5");
    EXPECT_FALSE(grid->GetCell(2, 2)->IsEditing());
}

TEST_F(GridCellTest, ReadOnlyAndDisabledCellsDoNotOpenAnEditor) {
    grid->SetItemReadOnly(2, 2, true);
    grid->OnEditCell(2, 2, QPoint(-1, -1), '1');
    EXPECT_EQ(Editor(), nullptr);
    grid->SetItemReadOnly(2, 2, false);
    grid->SetItemEnabled(2, 2, false);
    grid->OnEditCell(2, 2, QPoint(-1, -1), '1');
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(grid->GetCell(2, 2)->IsDisabled());
}

TEST_F(GridCellTest, TheTitleTipShowsOnlyTextThatDoesNotFit) {
    zyl::CTitleTip *tip = grid->GetTitleTip();
    const QFontMetrics metrics(grid->font());
    const QRect cellText(10, 10, metrics.horizontalAdvance(" short ") + 4, metrics.height() + 2);
    tip->Show(cellText, "short");
    EXPECT_FALSE(tip->isVisible());
    tip->Show(cellText, "a much longer text than the cell");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->ShownText().toStdString(), " a much longer text than the cell ");
    tip->Hide();
    tip->Show(cellText, "two\nlines");
    EXPECT_TRUE(tip->isVisible()) << "taller than the cell";
    EXPECT_EQ(tip->ShownText().toStdString(), " two lines ");
    tip->Hide();
    EXPECT_FALSE(tip->isVisible());
}

} // namespace

#include "Shared1/mfc/grid/GridCtrl.h"

#include "Shared1/mfc/grid/GridTestWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class GridCtrlTest : public ::testing::Test {
  protected:
    void SetUp() override { grid = window.grid; }
    int DefaultHeight() const { return grid->GetDefaultCell(false, false)->GetHeight(); }

    yvd_test::GridTestWindow window;
    zyl::CGridCtrl *grid = nullptr;
};

TEST_F(GridCtrlTest, CountsKeepRowsColumnsAndFocusInStep) {
    ASSERT_TRUE(grid->SetColumnCount(3));
    ASSERT_TRUE(grid->SetFixedRowCount(2));
    EXPECT_EQ(grid->GetRowCount(), 2) << "fixed rows grow the row count";
    grid->SetRowCount(6);
    EXPECT_TRUE(grid->GetCell(1, 2)->IsFixedRow());
    EXPECT_FALSE(grid->GetCell(2, 2)->IsFixed());
    grid->SetFocusCell(4, 1);
    ASSERT_TRUE(grid->SetRowCount(0));
    EXPECT_EQ(grid->GetFixedRowCount(), 0);
    EXPECT_FALSE(grid->GetFocusCell().IsValid());
    EXPECT_EQ(grid->GetCell(0, 0), nullptr);

    grid->SetRowCount(4);
    grid->SetFixedRowCount(1);
    grid->SetFixedColumnCount(1);
    EXPECT_EQ(grid->GetColumnWidth(2), grid->GetDefaultCell(false, true)->GetWidth());
    EXPECT_EQ(grid->GetRowHeight(3), DefaultHeight());
    // Cells that stop being fixed lose the bits.
    grid->SetFixedRowCount(0);
    EXPECT_FALSE(grid->GetCell(0, 2)->IsFixed());
    EXPECT_TRUE(grid->GetCell(0, 0)->IsFixedCol());
    EXPECT_FALSE(grid->GetCell(0, 0)->IsFixedRow());
}

TEST_F(GridCtrlTest, InsertAndDeleteMoveTheFocusAndRefuseTheFixedPart) {
    grid->SetColumnCount(2);
    grid->SetRowCount(4);
    grid->SetFixedRowCount(1);
    grid->SetFixedColumnCount(1);
    EXPECT_EQ(grid->InsertColumn("Head", zyl::DT_CENTER, 0), -1);
    EXPECT_EQ(grid->InsertColumn("Head", zyl::DT_CENTER, 3), -1);
    EXPECT_EQ(grid->InsertRow("", 0), -1);
    EXPECT_EQ(grid->InsertRow("", 4), -1) << "the row count itself is refused";
    grid->SetFocusCell(2, 1);
    EXPECT_EQ(grid->InsertColumn("Head", zyl::DT_RIGHT, 1), 1);
    EXPECT_EQ(grid->GetItemText(0, 1), "Head");
    EXPECT_EQ(grid->GetItemFormat(3, 1), zyl::DT_RIGHT);
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(2, 2));
    EXPECT_EQ(grid->InsertRow("", 2), 2);
    EXPECT_EQ(grid->GetRowHeight(2), grid->GetDefaultCell(true, false)->GetHeight());
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(3, 2));
    EXPECT_TRUE(grid->GetCell(2, 0)->IsFixedCol()) << "inserted cells know their region";

    window.records.clear();
    EXPECT_TRUE(grid->DeleteRow(1));
    ASSERT_EQ(window.records.size(), 1u);
    EXPECT_EQ(window.records[0].code, zyl::gridnotify::SelectionChanged);
    EXPECT_EQ(window.records[0].row, -1);
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(2, 2));
    EXPECT_TRUE(grid->DeleteColumn(0));
    EXPECT_EQ(grid->GetFixedColumnCount(), 0);
    EXPECT_FALSE(grid->DeleteColumn(7));
    grid->DeleteNonFixedRows();
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_TRUE(grid->GetModified());
}

TEST_F(GridCtrlTest, SettersRefuseOutsideTheGridAndMarkModifiedCells) {
    grid->SetColumnCount(3);
    grid->SetRowCount(3);
    grid->SetFixedRowCount(1);
    EXPECT_FALSE(grid->SetItemText(3, 0, "x"));
    EXPECT_EQ(grid->GetItemText(-1, 0), "");
    EXPECT_EQ(grid->GetRowHeight(9), -1);
    EXPECT_FALSE(grid->SetRowHeight(1, -2));
    EXPECT_FALSE(grid->SetItemEnabled(1, -1, false));
    grid->SetSortColumn(2);
    ASSERT_TRUE(grid->SetItemText(1, 2, "x"));
    EXPECT_TRUE(grid->GetCell(1, 2)->IsModified());
    EXPECT_EQ(grid->GetSortColumn(), -1) << "a change in the sort column drops the marker";
    grid->SetItemText(0, 1, "heading");
    EXPECT_FALSE(grid->GetCell(0, 1)->IsModified()) << "row 0 is never marked";
}

TEST_F(GridCtrlTest, SelectedCellsOfFarRowsNeverShareAnEntry) {
    // These two cells share the key column x 65536 + row.
    grid->SetColumnCount(3);
    grid->SetRowCount(70000);
    ASSERT_TRUE(grid->SetItemState(65537, 0, zyl::GVIS_SELECTED));
    ASSERT_TRUE(grid->SetItemState(1, 1, zyl::GVIS_SELECTED));
    EXPECT_EQ(grid->GetSelectedCount(), 2);
    grid->SetItemState(1, 1, 0);
    EXPECT_EQ(grid->GetSelectedCount(), 1);
    EXPECT_TRUE(grid->IsCellSelected(65537, 0));
    EXPECT_EQ(grid->GetSelectedCellRange(), zyl::CCellRange(65537, 0, 65537, 0));
}

TEST_F(GridCtrlTest, GeometryFollowsScrollingWithoutWalkingTheRows) {
    grid->SetColumnCount(4);
    grid->SetRowCount(100000);
    grid->SetFixedRowCount(1);
    grid->SetFixedColumnCount(1);
    grid->SetRowHeight(50, 0);
    grid->ResetScrollBars();
    const int h = DefaultHeight();
    EXPECT_EQ(grid->GetTopLeftNonFixedCell(), zyl::CCellID(1, 1));
    EXPECT_EQ(grid->GetCellFromPt(QPoint(grid->GetFixedColumnWidth() + 1, h + 1)),
              zyl::CCellID(1, 1));
    EXPECT_EQ(grid->GetCellFromPt(QPoint(1, 1), false), zyl::CCellID(-1, -1));

    grid->EnsureVisible(90000, 2);
    EXPECT_TRUE(grid->IsCellVisible(90000, 2));
    QRect rect;
    ASSERT_TRUE(grid->GetCellRect(90000, 2, rect));
    EXPECT_LE(rect.bottom(), grid->viewport()->height());
    EXPECT_EQ(grid->GetCellFromPt(rect.center()), zyl::CCellID(90000, 2));
    // Row 50 is hidden, so the rows below it sit one row higher.
    grid->EnsureVisible(49, 1);
    EXPECT_EQ(grid->GetTopLeftNonFixedCell().row, 49);
    ASSERT_TRUE(grid->GetCellRect(51, 1, rect));
    EXPECT_EQ(rect.top(), h + h);
    EXPECT_EQ(grid->GetCellFromPt(QPoint(rect.left() + 1, h + h + 1)), zyl::CCellID(51, 1));

    // A line down scrolls by the top-left row's height; back up skips the
    // hidden row.
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid->GetTopLeftNonFixedCell().row, 51);
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(grid->GetTopLeftNonFixedCell().row, 49);
    QWheelEvent wheel(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(grid->GetTopLeftNonFixedCell().row, 49 + QApplication::wheelScrollLines() + 1);
}

TEST_F(GridCtrlTest, AHiddenColumnIsSkippedByEnsureVisible) {
    grid->SetColumnCount(40);
    grid->SetRowCount(3);
    grid->SetColumnWidth(20, 0);
    grid->EnsureVisible(1, 21);
    const zyl::CCellRange visible = grid->GetVisibleNonFixedCellRange();
    EXPECT_LE(visible.minCol, 21);
    EXPECT_GE(visible.maxCol, 21);
    EXPECT_TRUE(grid->IsCellVisible(1, 21));
}

TEST_F(GridCtrlTest, ExpandColumnsToFitSpreadsTheRemainderOverTheFirstColumns) {
    grid->SetColumnCount(5);
    grid->SetRowCount(2);
    for (int col = 0; col < 5; ++col)
        grid->SetColumnWidth(col, 50);
    grid->SetColumnWidth(2, 0);
    grid->ExpandColumnsToFit(true);
    const int extra = grid->viewport()->width() - 200;
    ASSERT_GT(extra, 0);
    const int share = extra / 4;
    const int remainder = extra % 4;
    std::vector<int> expected;
    for (int k = 0; k < 4; ++k)
        expected.push_back(50 + share + (k < remainder ? 1 : 0));
    EXPECT_EQ(grid->GetColumnWidth(0), expected[0]);
    EXPECT_EQ(grid->GetColumnWidth(1), expected[1]);
    EXPECT_EQ(grid->GetColumnWidth(2), 0) << "hidden columns stay hidden";
    EXPECT_EQ(grid->GetColumnWidth(3), expected[2]);
    EXPECT_EQ(grid->GetColumnWidth(4), expected[3]);

    // Five pixels over four columns: 2, 1, 1, 1.
    const int client = grid->viewport()->width();
    grid->SetColumnWidth(2, 50);
    grid->SetColumnWidth(0, client - 5 - 3 * 50);
    grid->SetColumnWidth(1, 50);
    grid->SetColumnWidth(3, 50);
    grid->DeleteColumn(4);
    const int first = grid->GetColumnWidth(0);
    grid->ExpandColumnsToFit(true);
    EXPECT_EQ(grid->GetColumnWidth(0), first + 2);
    for (int col = 1; col < 4; ++col)
        EXPECT_EQ(grid->GetColumnWidth(col), 51);
}

TEST_F(GridCtrlTest, AutoSizeFitsTheWidestAndTallestCell) {
    grid->SetColumnCount(2);
    grid->SetRowCount(3);
    grid->SetFixedRowCount(1);
    grid->SetItemText(2, 1, "a rather long text");
    grid->SetItemText(1, 1, "x");
    ASSERT_TRUE(grid->AutoSizeColumn(1));
    const QSize extent = grid->GetCell(2, 1)->GetCellExtent();
    EXPECT_EQ(grid->GetColumnWidth(1), extent.width());
    grid->SetColumnWidth(0, 0);
    EXPECT_FALSE(grid->AutoSizeColumn(0)) << "a hidden column stays hidden";
    grid->AutoSize();
    EXPECT_EQ(grid->GetRowHeight(2), extent.height());
    EXPECT_EQ(grid->GetColumnWidth(0), 0);
}

TEST_F(GridCtrlTest, VirtualModeAsksTheParentForEachCell) {
    grid->SetVirtualMode(true);
    grid->SetColumnCount(3);
    grid->SetRowCount(1000000);
    grid->SetFixedRowCount(1);
    EXPECT_FALSE(grid->SetItemText(5, 1, "x"));
    EXPECT_EQ(grid->GetItemText(5, 1), "r5c1");
    EXPECT_EQ(grid->GetItemText(1000000, 1), "") << "outside the grid nothing is asked";
    EXPECT_TRUE(grid->GetCell(0, 1)->IsFixedRow());

    window.hints.clear();
    grid->viewport()->repaint();
    ASSERT_EQ(window.hints.size(), 2u) << "a hint before painting and a reset after";
    EXPECT_EQ(window.hints[0].minRow, 1);
    EXPECT_FALSE(window.hints[1].IsValid());

    // A display callback replaces the parent.
    grid->SetCallbackFunc(
        [](zyl::CGridItem &item, std::intptr_t parameter) {
            item.text = std::to_string(item.row * parameter);
            return true;
        },
        10);
    EXPECT_EQ(grid->GetItemText(7, 2), "70");
}

} // namespace

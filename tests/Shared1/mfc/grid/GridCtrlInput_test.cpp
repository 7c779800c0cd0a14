#include "Shared1/mfc/grid/GridCtrl.h"

#include "Shared1/mfc/grid/GridFillSeries.h"
#include "Shared1/mfc/grid/GridTestWindow.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid of 12 rows and 4 columns under one fixed row and one fixed column.
class GridInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = window.grid;
        grid->SetRowCount(12);
        grid->SetColumnCount(4);
        grid->SetFixedRowCount(1);
        grid->SetFixedColumnCount(1);
        grid->setFocus();
    }
    QPoint Centre(int row, int col) {
        QRect rect;
        EXPECT_TRUE(grid->GetCellRect(row, col, rect));
        return rect.center();
    }
    // Drags the fill handle of the cells [firstRow, lastRow] of a column to
    // the cell at (row, col).
    void DragFillHandle(int firstRow, int lastRow, int column, int row, int col) {
        grid->SetSelectedRange(firstRow, column, lastRow, column);
        grid->SetFocusCell(lastRow, column);
        QRect rect;
        ASSERT_TRUE(grid->GetCellRect(lastRow, column, rect));
        const QPoint handle = rect.bottomRight() - QPoint(2, 2);
        ASSERT_TRUE(grid->IsOnFillHandle(handle, zyl::CCellID(lastRow, column)));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(row, col));
    }
    std::vector<std::string> Column(int col, int first, int last) {
        std::vector<std::string> texts;
        for (int row = first; row <= last; ++row)
            texts.push_back(grid->GetItemText(row, col));
        return texts;
    }

    yvd_test::GridTestWindow window;
    zyl::CGridCtrl *grid = nullptr;
};

TEST_F(GridInputTest, TheFillHandleRepeatsTextsAndContinuesNumbers) {
    struct Case {
        std::vector<std::string> sources;
        int rowsDown;
        std::vector<std::string> filled;
    };
    const Case cases[] = {
        // Numbers come back as the number formatter writes them.
        {{"5"}, 3, {"5.0", "5.0", "5.0"}},  {{"1", "3"}, 2, {"5.0", "7.0"}},
        {{"a", "b"}, 2, {"a", "b"}},        {{"3", "-1"}, 2, {"-3.0", "-5.0"}},
        {{"5", "-5"}, 2, {"-5.0", "-5.0"}}, {{"12a"}, 2, {"12a", "12a"}},
    };
    for (const Case &c : cases) {
        for (int row = 1; row < 12; ++row)
            grid->SetItemText(row, 2, "");
        const int first = 1;
        const int last = first + int(c.sources.size()) - 1;
        for (int k = 0; k < int(c.sources.size()); ++k)
            grid->SetItemText(first + k, 2, c.sources[k]);
        DragFillHandle(first, last, 2, last + c.rowsDown, 2);
        EXPECT_EQ(Column(2, last + 1, last + c.rowsDown), c.filled) << c.sources[0];
        EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(last + c.rowsDown, 2));
        EXPECT_EQ(grid->GetSelectedCellRange(), zyl::CCellRange(first, 2, last + c.rowsDown, 2));
    }
}

TEST(GridFillSeries, NextValues) {
    EXPECT_EQ(zyl::NextSeriesValue("2.5", "1"), "4.0");
    EXPECT_EQ(zyl::NextSeriesValue("", "7"), "7");
    EXPECT_EQ(zyl::NextSeriesValue("4", ""), "");
    EXPECT_EQ(zyl::NextSeriesValue("x", "y"), "y");
}

TEST_F(GridInputTest, AFillSkipsHiddenRowsAndTakesItsSourcesAroundThem) {
    grid->SetItemText(1, 1, "1");
    grid->SetItemText(2, 1, "3");
    grid->SetItemText(3, 1, "hidden");
    grid->SetRowHeight(3, 0, true);
    DragFillHandle(1, 2, 1, 5, 1);
    EXPECT_EQ(Column(1, 3, 5), (std::vector<std::string>{"hidden", "5.0", "7.0"}));
}

TEST_F(GridInputTest, AFillTheParentRefusesKeepsTheCellsText) {
    grid->SetItemText(1, 1, "1");
    grid->SetItemText(2, 1, "2");
    grid->SetItemText(4, 1, "old");
    window.refuse = [](int code, int row, int) {
        return code == zyl::gridnotify::EndEdit && row == 4;
    };
    DragFillHandle(1, 2, 1, 5, 1);
    // The refused cell's text is the next cell's nearer source.
    EXPECT_EQ(Column(1, 3, 5), (std::vector<std::string>{"3.0", "old", "-3.0"}));
    window.refuse = [](int code, int row, int) {
        return code == zyl::gridnotify::BeginEdit && row == 3;
    };
    grid->SetItemText(3, 1, "before");
    DragFillHandle(1, 2, 1, 3, 1);
    EXPECT_EQ(grid->GetItemText(3, 1), "before");
}

TEST_F(GridInputTest, DoubleClickingTheFillHandleOverwritesOnlyTheFilledCellsBelow) {
    grid->SetItemText(2, 2, "x");
    grid->SetItemText(3, 2, "a");
    grid->SetItemText(5, 2, "b");
    grid->SetItemText(6, 1, "other column");
    grid->SetSelectedRange(2, 2, 2, 2);
    grid->SetFocusCell(2, 2);
    QRect rect;
    ASSERT_TRUE(grid->GetCellRect(2, 2, rect));
    // What a window system sends for a double click.
    const QPoint handle = rect.bottomRight() - QPoint(2, 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_EQ(Column(2, 3, 6), (std::vector<std::string>{"x", "", "x", ""}));
    EXPECT_EQ(grid->GetItemText(6, 1), "other column");
}

TEST_F(GridInputTest, ArrowsTabAndPagesMoveTheFocusOverShownCells) {
    grid->SetColumnWidth(2, 0);
    grid->SetFocusCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(1, 3)) << "the hidden column is skipped";
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(2, 1)) << "Tab wraps to the next row";
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(1, 3));
    grid->SetFocusCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(1, 1)) << "nothing before the first cell";
    EXPECT_EQ(grid->GetSelectedCellRange(), zyl::CCellRange(1, 3, 1, 3));

    grid->SetRowCount(200);
    grid->SetFocusCell(1, 1);
    window.records.clear();
    QTest::keyClick(grid, Qt::Key_PageDown);
    const int afterOnePage = grid->GetFocusCell().row;
    EXPECT_GT(afterOnePage, 1);
    EXPECT_EQ(afterOnePage - 1, grid->GetTopLeftNonFixedCell().row - 1)
        << "the focus moves with the top row";
    ASSERT_GE(window.records.size(), 2u);
    EXPECT_EQ(window.records.front().code, zyl::gridnotify::SelectionChanging);
    EXPECT_EQ(window.records.back().code, zyl::gridnotify::SelectionChanged);
    for (int press = 0; press < 30; ++press)
        QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->GetFocusCell().row, 199) << "on the last page Page Down goes to the last row";
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(1, 1));
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->GetSelectedCellRange(), zyl::CCellRange(1, 1, 2, 3))
        << "Shift extends from the start";
}

TEST_F(GridInputTest, DeleteEmptiesOnlyEditableSelectedCellsInsideABulkChange) {
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 2; ++col)
            grid->SetItemText(row, col, "v");
    grid->SetItemReadOnly(1, 2, true);
    grid->SetItemEnabled(2, 1, false);
    grid->SetSelectedRange(1, 1, 2, 2);
    grid->SetFocusCell(1, 1);
    window.records.clear();
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->GetItemText(1, 1), "");
    EXPECT_EQ(grid->GetItemText(1, 2), "v");
    EXPECT_EQ(grid->GetItemText(2, 1), "v");
    EXPECT_EQ(grid->GetItemText(2, 2), "");
    const std::vector<int> codes = window.Codes();
    const auto begin = std::find(codes.begin(), codes.end(), zyl::gridnotify::BeginBulkChange);
    const auto end = std::find(codes.begin(), codes.end(), zyl::gridnotify::EndBulkChange);
    ASSERT_NE(begin, codes.end());
    ASSERT_NE(end, codes.end());
    EXPECT_EQ(std::count(begin, end, zyl::gridnotify::EndEdit), 2)
        << "both changes lie inside the bulk change";
}

TEST_F(GridInputTest, ClicksSelectAndMoveTheFocusUnlessSelectionIsOff) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(2, 1));
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(2, 1));
    EXPECT_TRUE(grid->IsCellSelected(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(3, 2));
    EXPECT_EQ(grid->GetSelectedCellRange(), zyl::CCellRange(2, 1, 3, 2));
    EXPECT_EQ(grid->GetSelectedCount(), 4);
    // A click on a column heading selects the column.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(0, 3));
    EXPECT_EQ(grid->GetSelectedCellRange(), zyl::CCellRange(1, 3, 11, 3));

    grid->EnableSelection(false);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(4, 2));
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(4, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(5, 3));
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->GetSelectedCount(), 0);
    EXPECT_FALSE(grid->IsCellSelected(5, 3));
}

TEST_F(GridInputTest, TheClickCommandReachesTheParentAfterTheReleaseIsHandled) {
    using namespace zyl::gridnotify;
    grid->SetRowCount(4);
    grid->EnableDragAndDrop(true);
    struct Case {
        const char *press;
        zyl::CCellID cell;
        std::vector<int> release;
        bool command;
    };
    const zyl::CCellID outside(-1, -1);
    const Case cases[] = {
        {"on a new cell", {2, 2}, {SelectionChanged, Click}, true},
        {"on the focus cell", {2, 2}, {BeginEdit}, true},
        {"on a selected cell", {3, 3}, {Click, SelectionChanging, SelectionChanged}, true},
        {"outside the cells", outside, {SelectionChanged, Click}, false},
    };
    for (const Case &c : cases) {
        if (c.cell.row == 3) {
            grid->SetSelectedRange(2, 2, 3, 3);
            grid->SetFocusCell(2, 2);
        }
        const QPoint point = c.cell == outside ? QPoint(390, 290) : Centre(c.cell.row, c.cell.col);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        window.records.clear();
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        EXPECT_EQ(window.Codes(), c.release) << c.press << ": the command is posted, not sent";
        QCoreApplication::processEvents();
        std::vector<int> all = c.release;
        if (c.command)
            all.push_back(ClickCommand);
        EXPECT_EQ(window.Codes(), all) << c.press;
        grid->EndEditing();
    }
}

TEST_F(GridInputTest, ARightClickOutsideTheCellsTellsTheParent) {
    grid->SetRowCount(3);
    window.records.clear();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(390, 290));
    ASSERT_EQ(window.records.size(), 1u);
    EXPECT_EQ(window.records[0].code, zyl::gridnotify::RightClick);
    EXPECT_EQ(window.records[0].row, -1);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, Centre(0, 2));
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(1, 2))
        << "the focus goes to the first non-fixed cell";
}

TEST_F(GridInputTest, TypingAPrintableKeyStartsAnEdit) {
    grid->SetFocusCell(3, 3);
    QTest::keyClicks(grid, "4");
    ASSERT_TRUE(grid->GetCell(3, 3)->IsEditing());
    QWidget *editor = grid->GetCell(3, 3)->GetEditWnd();
    QTest::keyClicks(editor, "2");
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(grid->GetItemText(3, 3), "42");
    EXPECT_EQ(grid->GetFocusCell(), zyl::CCellID(4, 1)) << "Tab wrapped to the next row";
    EXPECT_TRUE(grid->GetCell(4, 1)->IsEditing()) << "editing goes on in the next cell";
}

} // namespace

namespace {

TEST_F(GridInputTest, DraggingBesideAHiddenColumnShowsItOnlyWhenAllowed) {
    for (bool unhide : {true, false}) {
        for (int col = 0; col < 4; ++col)
            grid->SetColumnWidth(col, 60);
        grid->SetColumnWidth(2, 0);
        grid->EnableHiddenColUnhide(unhide);
        QRect header;
        ASSERT_TRUE(grid->GetCellRect(0, 3, header));
        const QPoint border(header.left() + 1, header.center().y());
        QTest::mouseMove(grid->viewport(), border);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, border);
        QTest::mouseMove(grid->viewport(), border + QPoint(30, 0));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                            border + QPoint(30, 0));
        EXPECT_EQ(grid->GetColumnWidth(2) > 0, unhide);
        EXPECT_EQ(grid->GetColumnWidth(1) > 60, !unhide) << "the shown neighbour is sized";
    }
}

} // namespace

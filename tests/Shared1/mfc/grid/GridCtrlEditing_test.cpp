#include "Shared1/mfc/grid/GridCtrl.h"

#include "Shared1/mfc/grid/GridTestWindow.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <regex>

namespace {

// A grid of 5 rows and 4 columns under one fixed row and one fixed column,
// the cell texts "<row><col>".
class GridEditingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = window.grid;
        grid->SetRowCount(5);
        grid->SetColumnCount(4);
        grid->SetFixedRowCount(1);
        grid->SetFixedColumnCount(1);
        for (int row = 1; row < 5; ++row)
            for (int col = 1; col < 4; ++col)
                grid->SetItemText(row, col, std::to_string(row) + std::to_string(col));
        grid->setFocus();
    }
    std::string ClipboardText() const { return QApplication::clipboard()->text().toStdString(); }
    static long PdfPageCount(const std::string &path) {
        const std::string pdf = yvd_test::ReadWholeFile(path);
        const std::regex page("/Type\\s*/Page[^s]");
        return std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page),
                             std::sregex_iterator());
    }

    yvd_test::GridTestWindow window;
    zyl::CGridCtrl *grid = nullptr;
};

TEST_F(GridEditingTest, CopyGivesTabSeparatedLinesOfTheShownColumns) {
    grid->SetSelectedRange(1, 1, 2, 3);
    grid->SetFocusCell(1, 1);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "11\t12\t13\r\n21\t22\t23");
    grid->SetColumnWidth(2, 0);
    grid->OnEditCopy();
    EXPECT_EQ(ClipboardText(), "11\t13\r\n21\t23");
}

TEST_F(GridEditingTest, PasteFillsFromTheSelectionsCornerAndAddsRows) {
    QApplication::clipboard()->setText("a\t b \tc\td\n1\t2\n x\n");
    grid->SetSelectedRange(4, 2, 4, 2);
    grid->SetFocusCell(4, 2);
    window.records.clear();
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->GetRowCount(), 7) << "two rows more for three lines at the last row";
    EXPECT_EQ(grid->GetItemText(4, 2), "a");
    EXPECT_EQ(grid->GetItemText(4, 3), "b") << "blanks trimmed, fields beyond the grid dropped";
    EXPECT_EQ(grid->GetItemText(5, 3), "2");
    EXPECT_EQ(grid->GetItemText(6, 2), "x");
    EXPECT_FALSE(grid->IsCellSelected(4, 2));
    const std::vector<int> codes = window.Codes();
    const auto begin = std::find(codes.begin(), codes.end(), zyl::gridnotify::BeginBulkChange);
    ASSERT_NE(begin, codes.end());
    EXPECT_EQ(std::count(begin, codes.end(), zyl::gridnotify::EndEdit), 5)
        << "every field inside the bulk change";
    EXPECT_EQ(codes.back(), zyl::gridnotify::EndBulkChange);

    // Copied out and pasted back, the texts come through unchanged.
    grid->SetSelectedRange(1, 1, 2, 3);
    grid->OnEditCopy();
    grid->SetAutoAddRowsOnPaste(false);
    grid->SetSelectedRange(6, 1, 6, 1);
    grid->OnEditPaste();
    EXPECT_EQ(grid->GetRowCount(), 7) << "without adding rows the second line is dropped";
    EXPECT_EQ(grid->GetItemText(6, 1), "11");
    EXPECT_EQ(grid->GetItemText(6, 3), "13");
}

TEST_F(GridEditingTest, CutEmptiesTheRangeButLeavesReadOnlyAndDisabledCells) {
    grid->SetItemReadOnly(1, 2, true);
    grid->SetItemEnabled(2, 1, false);
    grid->SetSelectedRange(1, 1, 2, 2);
    grid->SetFocusCell(1, 1);
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "11\t12\r\n21\t22");
    EXPECT_EQ(grid->GetItemText(1, 1), "");
    EXPECT_EQ(grid->GetItemText(1, 2), "12");
    EXPECT_EQ(grid->GetItemText(2, 1), "21");
    EXPECT_EQ(grid->GetItemText(2, 2), "");
    grid->SetEditable(false);
    grid->SetSelectedRange(3, 1, 3, 1);
    grid->OnEditCut();
    EXPECT_EQ(grid->GetItemText(3, 1), "31") << "a grid that is not editable cuts nothing";
}

TEST_F(GridEditingTest, ADragShowsTheFocusCellAtItsSize) {
    grid->SetColumnWidth(2, 120);
    grid->SetRowHeight(3, 40);
    grid->SetFocusCell(3, 2);
    const QPixmap image = grid->CreateDragImage();
    EXPECT_EQ(image.size(), QSize(120, 40));
    const QImage pixels = image.toImage();
    EXPECT_EQ(pixels.pixelColor(100, 20).alpha(), 0) << "the cell's background is masked out";
    EXPECT_EQ(pixels.pixelColor(0, 0).alpha(), 255) << "the focus frame is kept";

    grid->EnableDragAndDrop(true);
    grid->SetSelectedRange(3, 2, 3, 2);
    QRect rect;
    ASSERT_TRUE(grid->GetCellRect(3, 2, rect));
    // Moving the pressed button off the cell starts the drag; offscreen the
    // drag ends at once and the drag object stays with the grid.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseMove(grid->viewport(), rect.center() + QPoint(10, 0));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    const QDrag *drag = grid->findChild<QDrag *>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->pixmap().size(), QSize(120, 40));

    grid->SetRowCount(100);
    grid->SetFocusCell(99, 2);
    grid->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(grid->CreateDragImage().isNull()) << "the focus cell is out of view";
}

TEST_F(GridEditingTest, HeadingClicksSortAscendingThenDescending) {
    const char *texts[] = {"pear", "apple", "fig", "banana"};
    for (int row = 1; row < 5; ++row) {
        grid->SetItemText(row, 2, texts[row - 1]);
        grid->SetRowHeight(row, 20 + row);
    }
    grid->SetSortOnClick(true);
    QRect heading;
    ASSERT_TRUE(grid->GetCellRect(0, 2, heading));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, heading.center());
    std::vector<std::string> sorted;
    for (int row = 1; row < 5; ++row)
        sorted.push_back(grid->GetItemText(row, 2));
    EXPECT_EQ(sorted, (std::vector<std::string>{"apple", "banana", "fig", "pear"}));
    EXPECT_EQ(grid->GetItemText(1, 1), "21") << "whole rows move";
    EXPECT_EQ(grid->GetRowHeight(1), 22) << "row heights move with their rows";
    EXPECT_EQ(grid->GetSortColumn(), 2);
    EXPECT_TRUE(grid->GetSortAscending());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, heading.center());
    sorted.clear();
    for (int row = 1; row < 5; ++row)
        sorted.push_back(grid->GetItemText(row, 2));
    EXPECT_EQ(sorted, (std::vector<std::string>{"pear", "fig", "banana", "apple"}));
    EXPECT_FALSE(grid->GetSortAscending());
}

TEST_F(GridEditingTest, ALongGridPrintsOnAsManyPagesAsItsRowsNeed) {
    yvd_test::ScratchFolder folder;
    grid->SetRowCount(400);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = (folder.Path() / "grid.pdf").string();
    printer.setOutputFileName(QString::fromStdString(path));
    ASSERT_TRUE(grid->Print(printer));
    const int pages = grid->GetPrintPageCount();
    EXPECT_GT(pages, 1);
    EXPECT_EQ(PdfPageCount(path), pages);
    grid->SetRowCount(3);
    QPrinter again(QPrinter::HighResolution);
    again.setOutputFormat(QPrinter::PdfFormat);
    again.setOutputFileName(QString::fromStdString((folder.Path() / "short.pdf").string()));
    ASSERT_TRUE(grid->Print(again));
    EXPECT_EQ(grid->GetPrintPageCount(), 1);
}

TEST_F(GridEditingTest, PageTruePrintingContinuesAWideGridOnPagesAcross) {
    // Ten columns of 100 pixels and nine rows of 50 below a fixed row, on
    // pages of 400 by 500 points: at 96 pixels an inch a page-true page is
    // 400 by 500 grid pixels, room for three columns and seven rows.
    ASSERT_EQ(grid->logicalDpiX(), 96);
    grid->SetRowCount(10);
    grid->SetColumnCount(10);
    for (int col = 0; col < 10; ++col)
        grid->SetColumnWidth(col, 100);
    for (int row = 0; row < 10; ++row)
        grid->SetRowHeight(row, 50);
    struct Case {
        bool pageTrue;
        std::vector<zyl::CCellRange> pages;
    };
    const Case cases[] = {
        {false, {{1, 0, 9, 9}}},
        {true,
         {{1, 0, 7, 2},
          {8, 0, 9, 2},
          {1, 3, 7, 5},
          {8, 3, 9, 5},
          {1, 6, 7, 8},
          {8, 6, 9, 8},
          {1, 9, 7, 9},
          {8, 9, 9, 9}}},
    };
    yvd_test::ScratchFolder folder;
    for (const Case &c : cases) {
        grid->SetPageTruePrinting(c.pageTrue);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(QSizeF(400, 500), QPageSize::Point),
                                          QPageLayout::Portrait, QMarginsF()));
        const std::string path = (folder.Path() / "wide.pdf").string();
        printer.setOutputFileName(QString::fromStdString(path));
        ASSERT_TRUE(grid->Print(printer));
        ASSERT_EQ(grid->GetPrintPageCount(), int(c.pages.size())) << c.pageTrue;
        for (int page = 1; page <= grid->GetPrintPageCount(); ++page)
            EXPECT_EQ(grid->GetPrintPageCells(page), c.pages[page - 1]) << "page " << page;
        EXPECT_EQ(PdfPageCount(path), long(c.pages.size()));
    }
}

} // namespace

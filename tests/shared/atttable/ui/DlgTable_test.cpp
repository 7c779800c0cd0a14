#include "shared/atttable/ui/DlgTable.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/spreadsheet/ColType.h"
#include "Shared1/mfc/spreadsheet/GridCellFltXYCrv.h"
#include "Shared1/mfc/spreadsheet/GridCellPatternCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/general/gen_messages.h"
#include "shared/xyseries/XySeriesEditor.h"
#include "support/XyCurves.h"

#include "../../../support/PressOk.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zyl;

// The columns "col1" to "col4" of five rows, one of each value type.
EAttTable FourColumnTable() {
    EAttTable table;
    table.AddColumns({EColAtt("col1", COLATTINT), EColAtt("col2", COLATTDBL, 6),
                      EColAtt("col3", COLATTSTR, 14), EColAtt("col4", COLATTBOOL)});
    table.AddRows(5);
    table.SetColumnData(0, std::vector<int>{1, 2, 3, 4, 5});
    table.SetColumnData(1, std::vector<double>{1.1, 2.2, 3.3, 4.4, 5.5});
    table.SetColumnData(2, std::vector<CString>{"a", "b", "c", "d", "e"});
    table.SetColumnData(3, std::vector<unsigned char>{1, 1, 0, 1, 0});
    return table;
}

// Runs the dialog; the script plays the user, then OK is pressed when asked.
int RunTableDialog(CDlgTable &dialog, const std::function<void(CSpreadSheetJUVL &)> &script,
                   bool pressOk = true) {
    mfc::ModalDialogScript() = [&](QDialog &shown) {
        script(*dialog.GetGrid());
        if (pressOk)
            yvd_test::PressOk(shown);
    };
    const int result = dialog.DoModal();
    mfc::ModalDialogScript() = nullptr;
    return result;
}

void Type(CSpreadSheetJUVL &grid, int row, int column, const std::string &text) {
    grid.ValidateAndModifyCellContents(row, column, text);
}

template <class T> std::vector<T> Column(const EAttTable &table, int column) {
    std::vector<T> values;
    table.GetColumnData(column, values);
    return values;
}

// The dialog with its "All" row refresh in reach.
class ShownDlgTable : public CDlgTable {
  public:
    using CDlgTable::CDlgTable;
    using CDlgTable::UpdateAllRow;
};

class DlgTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gnGetMessageHooks().showMessage = [this](int, const std::string &text) {
            m_messages.push_back(text);
        };
    }
    void TearDown() override {
        gnGetMessageHooks().showMessage = nullptr;
        xySeriesEditorSlot() = nullptr;
    }
    std::vector<std::string> m_messages;
};

TEST_F(DlgTableTest, GetTableGivesTheSourceOrTheAttachedTable) {
    const EAttTable source = FourColumnTable();
    CDlgTable dialog(&source, -1, 200, 600, 300, 600);
    EAttTable returned = dialog.GetTable();
    EXPECT_EQ(returned, source);
    returned.DeleteColumn(3);
    dialog.AttachTable(&returned);
    EXPECT_EQ(dialog.GetTable(), returned);
    EXPECT_EQ(dialog.GetTable().GetNumCol(), 3);
    const CDlgTable empty(nullptr, -1, 200, 600, 300, 600);
    EXPECT_EQ(empty.GetTable().GetNumCol(), 0);
    EXPECT_EQ(empty.GetTable().GetNumRow(), 0);
}

TEST_F(DlgTableTest, GridShowsHeaderAllRowAndTypedColumns) {
    EAttTable table = FourColumnTable();
    table.AddColumn(EColAtt("two\nlines", COLATTINT, 3));
    CDlgTable dialog(&table, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        ASSERT_EQ(grid.GetRowCount(), 7);
        ASSERT_EQ(grid.GetColumnCount(), 5);
        EXPECT_EQ(grid.GetItemText(0, 0), "col1");
        EXPECT_EQ(grid.GetItemText(1, 0), "All");
        EXPECT_EQ(grid.GetItemFormat(0, 4) & (DT_WORDBREAK | DT_CENTER | DT_SINGLELINE),
                  DT_WORDBREAK | DT_CENTER);
        EXPECT_GT(grid.GetRowHeight(0), grid.GetRowHeight(2)) << "the header fits two lines";
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(grid.GetItemBkColour(1, column), GridRgb(255, 255, 160));
        EXPECT_EQ(
            (std::vector<int>{grid.GetColumnKind(0), grid.GetColumnKind(1), grid.GetColumnKind(2),
                              grid.GetColumnKind(3), grid.GetColumnKind(4)}),
            (std::vector<int>{COLTYPE_NONE, COLTYPE_FLT, COLTYPE_TEXT_AND_BUTTON, COLTYPE_NONE,
                              COLTYPE_NONE}));
        EXPECT_EQ(grid.GetItemText(6, 0), "5");
        EXPECT_EQ(grid.GetItemText(3, 1), "2.2");
        EXPECT_EQ(grid.GetItemText(4, 2), "c");
        EXPECT_EQ(grid.GetItemText(2, 3), "") << "bool columns show nothing";
        EXPECT_GE(grid.GetColumnWidth(1), 80);
        EXPECT_TRUE(grid.GetItemState(1, 4) & GVIS_READONLY) << "plain columns take no All edit";
    });
}

TEST_F(DlgTableTest, DialogSizeStaysWithinItsLimits) {
    EAttTable big;
    for (int i = 0; i < 30; ++i)
        big.AddColumn(EColAtt("column " + std::to_string(i), COLATTDBL, 6));
    big.AddRows(200);
    EAttTable small;
    small.AddColumn(EColAtt("x", COLATTINT, 5));
    for (const EAttTable *table : {&big, &small}) {
        CDlgTable dialog(table, -1, 200, 600, 300, 600);
        RunTableDialog(dialog, [&](CSpreadSheetJUVL &) {
            EXPECT_LE(dialog.width(), 600);
            EXPECT_LE(dialog.height(), 600);
            EXPECT_GE(dialog.width(), 200);
            EXPECT_GE(dialog.height(), 300);
        });
    }
}

TEST_F(DlgTableTest, AllRowNumbersReachVisibleEditableRowsOnly) {
    EAttTable source = FourColumnTable();
    source.AddColumn(EColAtt("col5", COLATTINT, 5));
    source.SetColumnData(4, std::vector<int>{1, 2, 3, 4, 5});
    CDlgTable dialog(&source, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        grid.SetRowHeight(3, 0);
        Type(grid, 1, 4, "5");
        EXPECT_EQ(grid.GetItemText(1, 4), "5");
        grid.SetItemReadOnly(4, 4, true);
        Type(grid, 1, 4, "7");
        EXPECT_EQ(grid.GetItemText(6, 4), "7");
        EXPECT_EQ(grid.GetItemText(1, 4), "") << "the read-only row still holds 5";
        Type(grid, 1, 1, "abc");
        EXPECT_EQ(grid.GetItemText(1, 1), "");
        Type(grid, 5, 1, "");
        EXPECT_EQ(grid.GetItemText(5, 1), "4.4") << "an emptied cell gets the table's value back";
    });
    const EAttTable edited = dialog.GetTable();
    EXPECT_EQ(Column<int>(edited, 4), (std::vector<int>{7, 2, 5, 7, 7}));
    EXPECT_EQ(Column<double>(edited, 1), Column<double>(source, 1));
}

TEST_F(DlgTableTest, AllRowTextKeepsItsValueOnlyWhileEveryRowAgrees) {
    const EAttTable source = FourColumnTable();
    ShownDlgTable dialog(&source, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        Type(grid, 1, 2, "same");
        dialog.UpdateAllRow();
        EXPECT_EQ(grid.GetItemText(1, 2), "same");
        Type(grid, 4, 2, "other");
        dialog.UpdateAllRow();
        EXPECT_EQ(grid.GetItemText(1, 2), "");
    });
    EXPECT_EQ(Column<CString>(dialog.GetTable(), 2),
              (std::vector<CString>{"same", "same", "other", "same", "same"}));
}

TEST_F(DlgTableTest, AllRowToggleSkipsDisabledRows) {
    EAttTable table;
    table.AddColumn(EColAtt("On", COLATTINT, 1));
    table.AddRows(3);
    CDlgTable dialog(&table, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        grid.SetItemEnabled(3, 0, false);
        grid.SetItemData(1, 0, 1);
        grid.SendNotify(gridnotify::CellAction, 1, 0);
        EXPECT_EQ(grid.GetItemData(2, 0), 1);
        EXPECT_EQ(grid.GetItemData(3, 0), 0);
        EXPECT_EQ(grid.GetItemData(1, 0), 1) << "disabled rows do not clear the All toggle";
    });
    EXPECT_EQ(Column<int>(dialog.GetTable(), 0), (std::vector<int>{1, 0, 1}));
}

TEST_F(DlgTableTest, AllRowSeriesDeletesReplacedCurvesOnlyAtOk) {
    std::vector<std::string> titles;
    xySeriesEditorSlot() = [&](CTimeSeriesCurve &curve, int flags, const std::string &xTitle,
                               const std::string &yTitle) {
        titles.push_back(std::to_string(flags) + xTitle + "/" + yTitle);
        const double x[] = {0.0, 1.0}, y[] = {1.0, 3.0};
        curve.ReplaceValues(2, x, y);
        return true;
    };
    const int former = AddXyCurve({{0.0, 9.0}});
    EAttTable table;
    table.AddColumn(EColAtt("Inflow\r\nseries", COLATTINT, 0, true));
    table.AddRows(3);
    table.SetColumnData(0, std::vector<int>{-1, former, -1});
    for (bool ok : {false, true}) {
        CDlgTable dialog(&table, -1, 200, 600, 300, 600);
        RunTableDialog(
            dialog, [&](CSpreadSheetJUVL &grid) { grid.SendNotify(gridnotify::CellAction, 1, 0); },
            ok);
        EXPECT_EQ(xyCurveExists(former), !ok);
        const std::vector<int> ids = Column<int>(dialog.GetTable(), 0);
        EXPECT_NE(ids[0], ids[1]);
        EXPECT_NE(ids[1], ids[2]);
        for (int id : ids) {
            ASSERT_TRUE(xyCurveExists(id));
            EXPECT_EQ(xyGetY(id, 1), 3.0);
            xyDeleteCurve(id);
        }
    }
    EXPECT_EQ(titles[0], "2Time/Inflow series");
}

TEST_F(DlgTableTest, SeriesCellsTakeWholeNumbersAndNamesLoseInvalidCharacters) {
    EAttTable table;
    table.AddColumns({EColAtt("Curve", COLATTINT, -1, true), EColAtt("Name", COLATTSTR)});
    table.AddRows(1);
    table.SetCellData(0, 0, 3);
    CDlgTable dialog(&table, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        Type(grid, 2, 0, "12");
        EXPECT_EQ(grid.GetItemText(2, 0), "12");
        Type(grid, 2, 1, "a/b");
        EXPECT_EQ(grid.GetItemText(2, 1), "ab");
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_NE(m_messages[0].find("All invalid characters will be removed"), std::string::npos);
        Type(grid, 2, 1, "/*");
        EXPECT_EQ(grid.GetItemText(2, 1), "");
        ASSERT_EQ(m_messages.size(), 2u);
        EXPECT_NE(m_messages[1].find("Please provide a different entry"), std::string::npos);
        Type(grid, 2, 0, "x");
        EXPECT_EQ(grid.GetItemText(2, 0), "");
    });
    const EAttTable edited = dialog.GetTable();
    EXPECT_EQ(Column<int>(edited, 0), std::vector<int>{12});
    EXPECT_EQ(Column<CString>(edited, 1), std::vector<CString>{""});
}

// A colour column, a pattern's colour and index, and a function column whose
// constant is a double and whose "<transient>" choice is the next column's
// curve id; three rows.
EAttTable DisplayAndFunctionTable() {
    EAttTable table;
    table.AddColumns({EColAtt("Colour", COLATTINT, COLTYPE_COL),
                      EColAtt("Fill", COLATTINT, COLTYPE_PAT), EColAtt("Pattern", COLATTINT),
                      EColAtt("Flow", COLATTDBL, COLTYPE_FXY), EColAtt("Flow curve", COLATTINT)});
    table.AddRows(3);
    table.SetColumnData(0, std::vector<int>{0x0000FF, 0x00FF00, 0xFF0000});
    table.SetColumnData(1, std::vector<int>{0x112233, 0x445566, 0x778899});
    table.SetColumnData(2, std::vector<int>{0, 7, 23});
    table.SetColumnData(3, std::vector<double>{1.5, 2.5, 3.5});
    table.SetColumnData(4, std::vector<int>{-1, -1, -1});
    return table;
}

CGridCellFltXYCrv &FunctionCellAt(CSpreadSheetJUVL &grid, int row) {
    return dynamic_cast<CGridCellFltXYCrv &>(*grid.GetCell(row, 3));
}

class DlgTableCellsTest : public DlgTableTest {
  protected:
    void SetUp() override {
        DlgTableTest::SetUp();
        xySeriesEditorSlot() = [this](CTimeSeriesCurve &curve, int, const std::string &,
                                      const std::string &) {
            ++m_seriesEdits;
            const double x = 0.0, y = 2.0;
            curve.ReplaceValues(1, &x, &y);
            return true;
        };
    }
    int m_seriesEdits = 0;
};

TEST_F(DlgTableCellsTest, ColourAndPatternCellsShowAndWriteTheirInts) {
    EAttTable source = DisplayAndFunctionTable();
    CDlgTable dialog(&source, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        EXPECT_EQ(grid.GetItemData(3, 0), 0x00FF00);
        const auto *pattern = dynamic_cast<CGridCellPatternCtrl *>(grid.GetCell(3, 1));
        ASSERT_TRUE(pattern && pattern->Record());
        EXPECT_EQ(pattern->Record()->colour, 0x445566u);
        EXPECT_EQ(pattern->Record()->pattern, 7);

        grid.SetItemData(2, 0, 0xABCDEF);
        grid.SendNotify(gridnotify::CellAction, 2, 0);
        grid.SetItemEnabled(4, 0, false);
        grid.SetItemData(1, 0, 0x0F0F0F);
        grid.SendNotify(gridnotify::CellAction, 1, 0);
        EXPECT_EQ(grid.GetItemData(3, 0), 0x0F0F0F);
        EXPECT_EQ(grid.GetItemData(4, 0), 0xFF0000) << "a disabled row keeps its colour";

        const CGridCellPatternCtrl::PatternRecord chosen{0x00AA00, 12, 1};
        grid.SetItemData(1, 1, reinterpret_cast<std::intptr_t>(&chosen));
        grid.SetRowHeight(4, 0);
        grid.SendNotify(gridnotify::CellAction, 1, 1);
        EXPECT_EQ(pattern->Record()->pattern, 12);
    });
    const EAttTable edited = dialog.GetTable();
    EXPECT_EQ(Column<int>(edited, 0), (std::vector<int>{0x0F0F0F, 0x0F0F0F, 0xFF0000}));
    EXPECT_EQ(Column<int>(edited, 1), (std::vector<int>{0x00AA00, 0x00AA00, 0x778899}));
    EXPECT_EQ(Column<int>(edited, 2), (std::vector<int>{12, 12, 23})) << "the hidden row";
}

TEST_F(DlgTableCellsTest, FunctionCellsShowConstantsOrCurvesAndPickCurves) {
    EAttTable source = DisplayAndFunctionTable();
    source.SetCellData(1, 4, AddXyCurve({{0.0, 1.0}}));
    CDlgTable dialog(&source, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        EXPECT_EQ(grid.GetItemText(2, 3), "1.5");
        EXPECT_EQ(FunctionCellAt(grid, 2).GetChoice(), 0);
        EXPECT_EQ(grid.GetItemText(3, 3), "<transient>");
        EXPECT_EQ(FunctionCellAt(grid, 3).GetChoice(), 1);
        EXPECT_GE(grid.GetColumnWidth(3), 80);

        Type(grid, 2, 3, "4.25");
        Type(grid, 4, 3, "");
        EXPECT_EQ(grid.GetItemText(4, 3), "3.5") << "an emptied constant gets its value back";
        // The button of a constant switches it to a curve.
        grid.SendNotify(gridnotify::CellAction, 4, 3);
        EXPECT_EQ(m_seriesEdits, 1);
        EXPECT_EQ(FunctionCellAt(grid, 4).GetChoice(), 1);
        EXPECT_EQ(grid.GetItemText(4, 3), "<transient>");
    });
    const EAttTable edited = dialog.GetTable();
    EXPECT_EQ(Column<double>(edited, 3), (std::vector<double>{4.25, 2.5, 3.5}));
    const std::vector<int> ids = Column<int>(edited, 4);
    EXPECT_EQ(ids[0], -1);
    ASSERT_TRUE(xyCurveExists(ids[2]));
    EXPECT_EQ(xyGetY(ids[2], 0), 2.0);
    for (int id : {ids[1], ids[2]})
        xyDeleteCurve(id);
}

TEST_F(DlgTableCellsTest, AllRowFunctionChoicesReachEveryRow) {
    EAttTable source = DisplayAndFunctionTable();
    CDlgTable dialog(&source, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        Type(grid, 1, 3, "6");
        for (int row = 2; row < 5; ++row)
            EXPECT_EQ(grid.GetItemText(row, 3), "6.0");
        grid.SetRowHeight(4, 0);
        // Choosing "<transient>" in the "All" row picks one curve for all rows.
        FunctionCellAt(grid, 1).SelectChoice(1);
        grid.SendNotify(gridnotify::EndEdit, 1, 3);
        EXPECT_EQ(m_seriesEdits, 1);
        EXPECT_EQ(FunctionCellAt(grid, 2).GetChoice(), 1);
        EXPECT_EQ(FunctionCellAt(grid, 4).GetChoice(), 0) << "the hidden row";
    });
    const EAttTable edited = dialog.GetTable();
    EXPECT_EQ(Column<double>(edited, 3), (std::vector<double>{6.0, 6.0, 6.0}));
    const std::vector<int> ids = Column<int>(edited, 4);
    EXPECT_EQ(ids[2], -1);
    EXPECT_NE(ids[0], -1);
    EXPECT_NE(ids[1], -1);
    EXPECT_NE(ids[0], ids[1]) << "the second row has a copy of its own";
    for (int id : ids)
        if (id != -1)
            xyDeleteCurve(id);
}

class DatasetChoiceDlgTable : public CDlgTable {
  public:
    using CDlgTable::CDlgTable;
    std::vector<std::vector<int>> buttons;

  protected:
    void GetColumnOptions(std::vector<std::string> &a_options, int a_column) override {
        if (a_column == 3)
            a_options = {"<constant>", "<transient>", "<TIN>"};
    }
    void OnCellButton(int a_column, int a_row, int a_rowsAbove, int a_option) override {
        buttons.push_back({a_column, a_row, a_rowsAbove, a_option});
    }
};

TEST_F(DlgTableCellsTest, DatasetChoicesGoToTheButtonHandler) {
    EAttTable source = DisplayAndFunctionTable();
    source.AddColumn(EColAtt("Flow TIN", COLATTSTR));
    source.SetCellData(2, 5, std::string("terrain"));
    DatasetChoiceDlgTable dialog(&source, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        EXPECT_EQ(grid.GetItemText(4, 3), "<TIN>");
        grid.SendNotify(gridnotify::CellAction, 4, 3);
        FunctionCellAt(grid, 1).SelectChoice(2);
        grid.SendNotify(gridnotify::EndEdit, 1, 3);
        EXPECT_EQ(FunctionCellAt(grid, 2).GetChoice(), 2);
    });
    EXPECT_EQ(dialog.buttons, (std::vector<std::vector<int>>{{3, 4, 2, 2}, {3, 1, 2, 2}}));
    EXPECT_EQ(m_seriesEdits, 0);
}

TEST_F(DlgTableTest, GridGetsTheNinePixelImagesAndKeepsHiddenColumnsHidden) {
    const EAttTable source = FourColumnTable();
    CDlgTable dialog(&source, -1, 200, 600, 300, 600);
    RunTableDialog(dialog, [&](CSpreadSheetJUVL &grid) {
        const std::vector<QImage> &images = grid.GetImageList();
        ASSERT_FALSE(images.empty());
        for (const QImage &image : images) {
            EXPECT_EQ(image.width(), 9);
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "white is transparent";
        }
        EXPECT_EQ(qAlpha(images[0].pixel(4, 4)), 255);
        dialog.HideColumn(1);
        QRect header;
        ASSERT_TRUE(grid.GetCellRect(0, 2, header));
        const QPoint border(header.left() + 1, header.center().y());
        QTest::mouseMove(grid.viewport(), border);
        QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, border);
        QTest::mouseMove(grid.viewport(), border + QPoint(30, 0));
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                            border + QPoint(30, 0));
        EXPECT_EQ(grid.GetColumnWidth(1), 0);
    });
}

} // namespace

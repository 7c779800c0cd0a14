#include "shared/atttable/ui/AttTableSheetCells.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/ColType.h"
#include "Shared1/mfc/spreadsheet/GridCellFltCtrl.h"
#include "shared/atttable/AttTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A table with an integer column and a real-number column of four rows
// (1, 2, 3, 4), shown with the fill row and the append row: grid rows 2 to 5
// are table rows 0 to 3, grid column k is table column k.
struct SheetFixture {
    SheetFixture() : grid(7, 2, 1, 0) {
        table.AddColumn(zyl::EColAtt("Code", zyl::COLATTINT));
        table.AddColumn(zyl::EColAtt("Depth", zyl::COLATTDBL, zyl::COLTYPE_FLT));
        table.AddRows(4);
        for (int row = 0; row < 4; ++row) {
            table.SetCellData(row, 1, double(row + 1));
        }
        for (int row = 1; row < 7; ++row) {
            grid.SetCell(row, 1, std::make_unique<zyl::CGridCellFltCtrl>());
        }
        for (int row = 0; row < 4; ++row) {
            grid.SetItemText(row + 2, 1, std::to_string(row + 1));
        }
    }
    std::vector<double> TableColumn() const {
        std::vector<double> values;
        table.GetColumnData(1, values);
        return values;
    }
    std::vector<std::string> GridColumn() const {
        std::vector<std::string> texts;
        for (int row = 1; row < grid.GetRowCount(); ++row) {
            texts.push_back(grid.GetItemText(row, 1));
        }
        return texts;
    }
    zyl::EAttTable table;
    zyl::CGridCtrl grid;
};

TEST(AttTableSheetCells, GridColumnsTakeTheirTableColumnsTypeOrPlain) {
    SheetFixture sheet;
    struct Case {
        int gridColumn, columnOffset;
        bool fixedFirstColumn;
        int type;
    };
    for (const Case &c :
         {Case{0, 0, true, -1}, Case{1, 0, true, zyl::COLTYPE_FLT}, Case{0, 0, false, -1},
          Case{1, 0, false, zyl::COLTYPE_FLT}, Case{0, 1, false, -1},
          Case{2, 1, false, zyl::COLTYPE_FLT}, Case{3, 1, false, -1}}) {
        EXPECT_EQ(atGetSsColumnType(c.gridColumn, sheet.table, c.columnOffset, c.fixedFirstColumn),
                  c.type)
            << c.gridColumn << " offset " << c.columnOffset;
    }
}

TEST(AttTableSheetCells, AFillReachesShownEditableRowsButNotTheAppendRow) {
    SheetFixture sheet;
    sheet.grid.SetRowHeight(3, 0);
    sheet.grid.SetItemState(4, 1, zyl::GVIS_READONLY);
    sheet.grid.SetItemText(1, 1, "7.5 m");
    atCommitSsDoubleEdit(true, true, 1, 1, 2, 0, sheet.table, sheet.grid);
    EXPECT_EQ(sheet.TableColumn(), (std::vector<double>{7.5, 2, 3, 7.5}));
    EXPECT_EQ(sheet.GridColumn(),
              (std::vector<std::string>{"7.5", "7.5", "2.0", "3.0", "7.5", ""}));
}

TEST(AttTableSheetCells, AFillCellWithoutANumberIsEmptiedAndChangesNothing) {
    SheetFixture sheet;
    for (const char *typed : {"", "abc"}) {
        sheet.grid.GetCell(1, 1)->SetText(typed);
        atCommitSsDoubleEdit(true, true, 1, 1, 2, 0, sheet.table, sheet.grid);
        EXPECT_EQ(sheet.TableColumn(), (std::vector<double>{1, 2, 3, 4})) << typed;
        EXPECT_EQ(sheet.GridColumn(),
                  (std::vector<std::string>{"", "1.0", "2.0", "3.0", "4.0", ""}));
    }
}

TEST(AttTableSheetCells, AnEditedCellReachesTheTableAndAnEmptiedOneGetsTheTablesValue) {
    SheetFixture sheet;
    sheet.grid.SetItemText(3, 1, "9.25");
    atCommitSsDoubleEdit(true, true, 3, 1, 2, 0, sheet.table, sheet.grid);
    sheet.grid.SetItemText(4, 1, "");
    atCommitSsDoubleEdit(true, true, 4, 1, 2, 0, sheet.table, sheet.grid);
    EXPECT_EQ(sheet.TableColumn(), (std::vector<double>{1, 9.25, 3, 4}));
    EXPECT_EQ(sheet.GridColumn(), (std::vector<std::string>{"", "1.0", "9.25", "3.0", "4.0", ""}));

    // Without the fill row, grid row 1 is table row 0.
    sheet.grid.SetItemText(1, 1, "6");
    atCommitSsDoubleEdit(false, true, 1, 1, 1, 0, sheet.table, sheet.grid);
    EXPECT_EQ(sheet.TableColumn(), (std::vector<double>{6, 9.25, 3, 4}));
}

} // namespace

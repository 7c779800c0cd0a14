#include "shared/atttable/ui/AttTableSheetCells.h"

#include "Shared1/dataio/LineTokenReaders.h"
#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellFltCtrl.h"
#include "shared/atttable/AttTable.h"

#include <exception>
#include <optional>
#include <string>

namespace {

zyl::CGridCellFltCtrl *SheetFloatCell(const zyl::CGridCtrl &grid, int row, int column) {
    return dynamic_cast<zyl::CGridCellFltCtrl *>(grid.GetCell(row, column));
}

void SetSheetCellValue(const zyl::CGridCtrl &grid, int row, int column,
                       std::optional<double> value) {
    if (zyl::CGridCellFltCtrl *cell = SheetFloatCell(grid, row, column))
        cell->SetValue(value);
}

bool TakesPartInFill(const zyl::CGridCtrl &grid, int row, int column) {
    return grid.GetRowHeight(row) > 0 && (grid.GetItemState(row, column) & zyl::GVIS_READONLY) == 0;
}

} // namespace

int atGetSsColumnType(int gridColumn, const zyl::EAttTable &table, int columnOffset,
                      bool fixedFirstColumn) {
    if (gridColumn == 0 && fixedFirstColumn)
        return -1;
    try {
        return table.GetColumnSheetKind(gridColumn - columnOffset);
    } catch (const std::exception &) {
        return -1;
    }
}

void atCommitSsDoubleEdit(bool fillRowShown, bool appendRowShown, int row, int column,
                          int rowOffset, int columnOffset, zyl::EAttTable &table,
                          zyl::CGridCtrl &grid) {
    const int tableColumn = column - columnOffset;
    if (fillRowShown && row == 1) {
        std::string text = grid.GetItemText(1, column);
        double value = 0.0;
        if (!daReadDoubleFromLine(text, value)) {
            grid.SetItemText(1, column, "");
            return;
        }
        const int last = grid.GetRowCount() - (appendRowShown ? 1 : 0);
        for (int i = 2; i < last; ++i) {
            if (!TakesPartInFill(grid, i, column))
                continue;
            table.SetCellData(i - rowOffset, tableColumn, value);
            SetSheetCellValue(grid, i, column, value);
        }
        grid.Refresh();
        return;
    }
    const zyl::CGridCellFltCtrl *cell = SheetFloatCell(grid, row, column);
    const std::optional<double> shown = cell ? cell->GetValue(false) : std::nullopt;
    if (shown) {
        table.SetCellData(row - rowOffset, tableColumn, *shown);
        return;
    }
    // Emptying a cell brings the table's value back; a cell the table holds
    // no number for stays empty.
    double stored = 0.0;
    if (table.GetCellData(row - rowOffset, tableColumn, stored))
        SetSheetCellValue(grid, row, column, stored);
}

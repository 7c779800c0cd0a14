#pragma once
// How the attribute-table spreadsheet's grid columns and cells meet the
// table: grid row 0 is the header, row 1 the fill row when shown, table row r
// is grid row r + rowOffset and table column k grid column k + columnOffset.

namespace zyl {
class CGridCtrl;
class EAttTable;
} // namespace zyl

// The spreadsheet column type code of a grid column (-1: a plain column).
int atGetSsColumnType(int gridColumn, const zyl::EAttTable &table, int columnOffset,
                      bool fixedFirstColumn);

// Carries an edited cell of a real-number column between grid and table. A
// number typed into the fill row goes down every shown, editable data row;
// an emptied data cell gets the table's value back.
void atCommitSsDoubleEdit(bool fillRowShown, bool appendRowShown, int row, int column,
                          int rowOffset, int columnOffset, zyl::EAttTable &table,
                          zyl::CGridCtrl &grid);

#pragma once
// A table of named, typed columns; row r is the r-th value of every column.
// Bad rows, columns or types give false (or -1, "" or 0) and change nothing,
// except where a function says it throws std::out_of_range.
#include "shared/atttable/ColAtt.h"

#include <map>
#include <string>
#include <vector>

namespace zyl {

class EAttTable {
  public:
    EAttTable() = default;
    EAttTable(const EAttTable &a_other) = default;
    EAttTable &operator=(const EAttTable &a_other) = default;
    virtual ~EAttTable() = default;
    virtual EAttTable *Clone() const;

    // Columns.
    int GetNumCol() const;
    // Throws std::out_of_range for a bad index.
    EColAtt &GetColumn(int a_index);
    const EColAtt &GetColumn(int a_index) const;
    CString GetColumnName(int a_index) const;
    std::string GetColumnNameString(int a_index) const;
    int GetColumnType(int a_index) const;
    int GetColumnSheetKind(int a_index) const;
    bool IsColumnSeries(int a_index) const;
    bool ColumnExists(int a_index) const;
    bool ColumnExists(const char *a_name) const;
    int ColumnIndexFromName(const char *a_name) const;
    int ColumnIndexFromName(const std::string &a_name) const;
    // Refuses a name equal, ignoring case, to any column's (its own included);
    // throws std::out_of_range for a bad index.
    bool SetColumnName(int a_index, const char *a_name);
    // The adding calls refuse a name already present (compared with case).
    bool AddColumn(const EColAtt &a_column);
    bool AddColumns(const std::vector<EColAtt> &a_columns);
    bool AddColumnAtIndex(const EColAtt &a_column, int a_index);
    bool DeleteColumn(int a_index);
    bool DeleteColumns(int a_first, int a_last);

    // Rows and cells.
    int GetNumRow() const;
    bool GetCellData(int a_row, int a_column, int &a_value) const;
    bool GetCellData(int a_row, int a_column, double &a_value) const;
    bool GetCellData(int a_row, int a_column, CString &a_value) const;
    bool GetCellData(int a_row, int a_column, std::string &a_value) const;
    bool GetCellData(int a_row, int a_column, bool &a_value) const;
    bool SetCellData(int a_row, int a_column, int a_value);
    bool SetCellData(int a_row, int a_column, double a_value);
    bool SetCellData(int a_row, int a_column, const char *a_value);
    bool SetCellData(int a_row, int a_column, const std::string &a_value);
    bool SetCellData(int a_row, const char *a_columnName, double a_value);
    bool GetColumnData(int a_column, std::vector<int> &a_values) const;
    bool GetColumnData(int a_column, std::vector<double> &a_values) const;
    bool GetColumnData(int a_column, std::vector<CString> &a_values) const;
    bool GetColumnData(int a_column, std::vector<unsigned char> &a_values) const;
    bool SetColumnData(int a_column, const std::vector<int> &a_values);
    bool SetColumnData(int a_column, const std::vector<double> &a_values);
    bool SetColumnData(int a_column, const std::vector<CString> &a_values);
    bool SetColumnData(int a_column, const std::vector<unsigned char> &a_values);
    bool FillColumn(int a_column, int a_value);
    bool FillColumn(int a_column, double a_value);
    bool FillColumn(int a_column, const CString &a_value);
    // One row of new-cell values in every column.
    void AddRow();
    void AddRows(int a_count);
    // a_last -1: a_first only; rows outside the table are refused.
    bool DeleteRows(int a_first, int a_last);
    void DeleteAllRows();
    // Copies the cells of the columns the destination has by name and type,
    // "ID" excepted; false when such a cell could not be copied.
    bool CopyRowTo(int a_row, EAttTable *a_destination, int a_destinationRow) const;
    bool CopyColumnData(int a_column, EColAtt &a_destination) const;
    // A deep copy of the column, settings included.
    bool CopyColumn(int a_column, EColAtt &a_destination) const;
    // Row i takes old row a_order[i]. An order that is empty, of another
    // length than the table or with an entry outside it changes nothing.
    void ReorderRows(const std::vector<int> &a_order);
    bool operator==(const EAttTable &a_other) const;

    // Key indexes. The index-taking calls throw std::out_of_range for a bad
    // column, the name forms for a name no column has.
    int GetRowFromKey(int a_column, int a_key) const;
    int GetRowFromKey(int a_column, double a_key) const;
    int GetRowFromKey(int a_column, const CString &a_key) const;
    int GetRowFromKey(const char *a_columnName, int a_key) const;
    int GetRowFromKey(const char *a_columnName, double a_key) const;
    int GetRowFromKey(const char *a_columnName, const CString &a_key) const;
    // The index holds something (the setting is not read).
    bool IsColumnIndexed(int a_column) const;
    bool IsColumnIndexed(const char *a_columnName) const;
    bool GetIndexing(int a_column) const;
    bool GetIndexing(const char *a_columnName) const;
    void SetIndexing(int a_column, bool a_on);
    // A snapshot of the values; the setting is not changed.
    void IndexColumn(int a_column);
    void IndexColumn(const char *a_columnName);
    void UnindexColumn(const char *a_columnName);
    // A position outside 0 .. GetNumRow() is refused.
    bool InsertRow(int a_position);

  private:
    void RebuildNameLookup();
    const EColAtt &CheckedColumn(int a_index) const;
    int CheckedColumnIndex(const char *a_name) const;

    std::vector<EColAtt> m_columns;
    std::map<CString, int> m_nameLookup;
};

} // namespace zyl

#pragma once
// The table a table dialog shows, and the rules by which the dialog's edits
// reach it: what a cell shows by its column's spreadsheet kind, how typed
// text is read and written, and how one value of the "All" row goes to many
// rows. Rows and columns are the table's; the dialog decides which rows an
// "All" edit reaches (the visible ones whose cells take edits).
#include "shared/atttable/AttTable.h"

#include <string>
#include <vector>

namespace zyl {

class EAttTableSheet {
  public:
    using Options = std::vector<std::string>;

    EAttTableSheet() = default;
    // Works on its own copy of the source; none gives no table.
    explicit EAttTableSheet(const EAttTable *a_source);
    EAttTableSheet(const EAttTableSheet &) = delete;
    EAttTableSheet &operator=(const EAttTableSheet &) = delete;
    ~EAttTableSheet();

    EAttTable *Table() const { return m_table; }
    // A copy of the table; an empty table when there is none.
    EAttTable GetTable() const;
    // From now on works on the given table in place, without owning it.
    void AttachTable(EAttTable *a_table);

    // The spreadsheet kind of a column; -1 when it cannot be read.
    int Kind(int a_column) const;
    // A double as cells show it: automatic decimals, trailing zeros dropped.
    std::string FormatDouble(int a_row, int a_column) const;
    // What a cell shows by its column's kind; a value of another type than
    // the kind works with shows nothing. Combo-box cells of int columns
    // show the option the int indexes; function cells their constant.
    std::string CellText(int a_row, int a_column, const Options &a_options) const;
    // The int of a cell; false, writing nothing, for a cell of another type.
    bool ReadInt(int a_row, int a_column, int &a_value) const;
    // Toggle columns: the int's lowest byte.
    bool ToggleState(int a_row, int a_column) const;
    // The option a function cell's further columns choose (the last one
    // that holds something: a series id or a dataset name); -1 for none.
    int FunctionChoice(int a_row, int a_column, const Options &a_options) const;

    // Typed text into a number cell (whole or real by the column's type);
    // false, writing nothing, when the text is not a number.
    bool WriteNumber(int a_row, int a_column, const std::string &a_text);
    bool WriteNumberToRows(const std::vector<int> &a_rows, int a_column, const std::string &a_text);
    // A chosen option: its index into an int column, its text into a text
    // column; false, writing nothing, when no option has that text.
    bool WriteOption(int a_row, int a_column, const Options &a_options, const std::string &a_text);
    void WriteOptionToRows(const std::vector<int> &a_rows, int a_column, const Options &a_options,
                           const std::string &a_text);
    // A plain cell's text; a series column takes it as a curve id and
    // answers false, keeping its id, when it is not a whole number.
    bool WriteText(int a_row, int a_column, const std::string &a_text);
    bool WriteTextToRows(const std::vector<int> &a_rows, int a_column, const std::string &a_text);
    void WriteIntToRows(const std::vector<int> &a_rows, int a_column, int a_value);

    // The curve id of a series cell; -1 for none or for no row (-1).
    int SeriesId(int a_row, int a_column) const;
    // Gives the first row the curve itself and every further row a copy of
    // the curve handed out last. The rows' former curves are deleted only by
    // DeleteReplacedCurves (at OK): a caller that drops the edits keeps
    // ids of curves that still exist.
    void HandOutSeries(const std::vector<int> &a_rows, int a_column, int a_id);
    void DeleteReplacedCurves();

  private:
    EAttTable *m_table = nullptr;
    bool m_owned = false;
    std::vector<int> m_replacedCurves;
};

} // namespace zyl

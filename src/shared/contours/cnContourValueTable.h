#pragma once

#include <optional>
#include <vector>

struct cnContourOptions;

// The value table of the contour options dialog without its window. With
// the linear method a row is one contour value; with a fill method a row is
// one band from its start to its end, the end of a row being the start of
// the next. An empty cell holds no value.
struct cnValueTableRow {
    std::optional<double> start;
    std::optional<double> end;
};

struct cnContourValueTable {
    bool fill = false;
    std::vector<cnValueTableRow> rows;

    int RowCount() const { return int(rows.size()); }
};

// Which value cells of the table the user may edit; nullopt keeps the
// cell's present state.
struct cnValueCellStates {
    bool startReadOnly = true;
    std::optional<bool> endReadOnly;
};

// The rows of the record's values: one per value for the linear method, one
// per band (one fewer than values) for a fill method.
cnContourValueTable cnFillValueTable(const cnContourOptions &options);
// Specified values are edited in place: the value cells of lines, the end
// cells of bands (the last band's end keeping its state when there are
// several rows); computed values are all read-only.
cnValueCellStates cnValueCellState(const cnContourValueTable &table, int intervaltype, int row);
// The values of the table: the first start and every end of a fill, every
// value of lines; none when a value shown is empty.
std::optional<std::vector<double>> cnReadValueTable(const cnContourValueTable &table);
// Sorts the edited column ascending; empty cells first take the value of the
// second-to-last row, and when that is empty too nothing is sorted.
void cnSortValueTable(cnContourValueTable &table);
// Keeps the table ascending around a value just entered in a row: larger
// values above come down to it, smaller values below go up to it; with a
// fill the next row's start becomes it. Two rows are left as they are.
void cnPropagateEditedValue(cnContourValueTable &table, int row, double value);
// Removes the rows first..last; with a fill the row after them starts at
// the end of the row before them.
void cnDeleteValueTableRows(cnContourValueTable &table, int first, int last);
// Gives the table `count` rows, new ones empty.
void cnResizeValueTable(cnContourValueTable &table, int count);
// The interval shown on switching to a specified interval: the difference
// of the first two values; of one line's value and the data minimum.
double cnIntervalOfValueTable(const cnContourValueTable &table, double datamin);
// Makes the first value (minimum) or the last value (maximum) the new
// limit, clipping every value beyond it.
void cnLimitValueTable(cnContourValueTable &table, bool minimum, double limit);
// The first and last value shown, none for an empty table or empty ends.
std::optional<double> cnFirstTableValue(const cnContourValueTable &table);
std::optional<double> cnLastTableValue(const cnContourValueTable &table);

// An unset user range (-999999.0) shows the data range.
void cnShowDataRangeWhenUnset(cnContourOptions &options);
// A fill with one colour becomes an intensity ramp of it up to full light.
void cnRampForFillMethod(cnContourOptions &options);
// The pen's ramp kind of the dialog's colour column: one colour 3,
// intensities 1, hues 0; -1 leaves the ramp as it is.
int cnDialogRampKind(int ramptype);

#include "shared/contours/cnContourValueTable.h"

#include "shared/contours/cnContourOptions.h"

#include <algorithm>

namespace {

constexpr double kUnsetContourRange = -999999.0;

// The column the user edits: the values of lines, the ends of bands.
std::optional<double> &cnEditedCell(cnContourValueTable &table, int row) {
    cnValueTableRow &cells = table.rows[std::size_t(row)];
    return table.fill ? cells.end : cells.start;
}

void cnClipCell(std::optional<double> &cell, double value, bool lower) {
    if (cell && (lower ? *cell > value : *cell < value))
        cell = value;
}

} // namespace

cnContourValueTable cnFillValueTable(const cnContourOptions &options) {
    cnContourValueTable table;
    table.fill = options.contourmethod != 0;
    const std::vector<double> &values = options.values;
    const std::size_t count = table.fill ? (values.empty() ? 0 : values.size() - 1) : values.size();
    for (std::size_t i = 0; i < count; ++i) {
        cnValueTableRow row{values[i], std::nullopt};
        if (table.fill)
            row.end = values[i + 1];
        table.rows.push_back(row);
    }
    return table;
}

cnValueCellStates cnValueCellState(const cnContourValueTable &table, int intervaltype, int row) {
    cnValueCellStates states;
    if (intervaltype != 2) {
        states.endReadOnly = true;
        return states;
    }
    if (!table.fill) {
        states.startReadOnly = false;
        states.endReadOnly = true;
        return states;
    }
    if (row != table.RowCount() - 1 || table.RowCount() == 1)
        states.endReadOnly = false;
    return states;
}

std::optional<std::vector<double>> cnReadValueTable(const cnContourValueTable &table) {
    if (table.rows.empty())
        return std::nullopt;
    std::vector<double> values;
    if (table.fill) {
        if (!table.rows.front().start)
            return std::nullopt;
        values.push_back(*table.rows.front().start);
    }
    for (const cnValueTableRow &row : table.rows) {
        const std::optional<double> &cell = table.fill ? row.end : row.start;
        if (!cell)
            return std::nullopt;
        values.push_back(*cell);
    }
    return values;
}

void cnSortValueTable(cnContourValueTable &table) {
    const int count = table.RowCount();
    bool hasEmpty = false;
    for (int row = 0; row < count; ++row)
        hasEmpty = hasEmpty || !cnEditedCell(table, row);
    if (hasEmpty) {
        if (count < 2 || !cnEditedCell(table, count - 2))
            return;
        const double filler = *cnEditedCell(table, count - 2);
        for (int row = 0; row < count; ++row)
            if (!cnEditedCell(table, row))
                cnEditedCell(table, row) = filler;
    }
    std::vector<double> sorted;
    for (int row = 0; row < count; ++row)
        sorted.push_back(*cnEditedCell(table, row));
    std::sort(sorted.begin(), sorted.end());
    for (int row = 0; row < count; ++row) {
        cnEditedCell(table, row) = sorted[std::size_t(row)];
        if (table.fill && row > 0)
            table.rows[std::size_t(row)].start = sorted[std::size_t(row - 1)];
    }
}

void cnPropagateEditedValue(cnContourValueTable &table, int row, double value) {
    const int count = table.RowCount();
    if (row < 0 || row >= count)
        return;
    cnEditedCell(table, row) = value;
    if (count == 2)
        return;
    for (int other = 0; other < count; ++other) {
        cnValueTableRow &cells = table.rows[std::size_t(other)];
        // A band's own start lies below its end, so it follows the rows above.
        if (other == row) {
            if (table.fill)
                cnClipCell(cells.start, value, true);
            continue;
        }
        const bool above = other < row;
        cnClipCell(cells.start, value, above);
        if (table.fill)
            cnClipCell(cells.end, value, above);
    }
    if (table.fill && row + 1 < count)
        table.rows[std::size_t(row + 1)].start = value;
}

void cnDeleteValueTableRows(cnContourValueTable &table, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, table.RowCount() - 1);
    if (first > last)
        return;
    table.rows.erase(table.rows.begin() + first, table.rows.begin() + last + 1);
    if (table.fill && first > 0 && first < table.RowCount())
        table.rows[std::size_t(first)].start = table.rows[std::size_t(first - 1)].end;
}

void cnResizeValueTable(cnContourValueTable &table, int count) {
    table.rows.resize(std::size_t(std::max(count, 0)));
}

double cnIntervalOfValueTable(const cnContourValueTable &table, double datamin) {
    if (table.rows.empty())
        return 0.0;
    const cnValueTableRow &first = table.rows.front();
    std::optional<double> low = first.start;
    std::optional<double> high = first.end;
    if (!table.fill) {
        high = table.RowCount() > 1 ? table.rows[1].start : first.start;
        if (table.RowCount() == 1)
            low = datamin;
    }
    return low && high ? *high - *low : 0.0;
}

void cnLimitValueTable(cnContourValueTable &table, bool minimum, double limit) {
    if (table.rows.empty())
        return;
    for (cnValueTableRow &row : table.rows) {
        cnClipCell(row.start, limit, !minimum);
        cnClipCell(row.end, limit, !minimum);
    }
    if (minimum)
        table.rows.front().start = limit;
    else
        cnEditedCell(table, table.RowCount() - 1) = limit;
}

std::optional<double> cnFirstTableValue(const cnContourValueTable &table) {
    if (table.rows.empty())
        return std::nullopt;
    return table.rows.front().start;
}

std::optional<double> cnLastTableValue(const cnContourValueTable &table) {
    if (table.rows.empty())
        return std::nullopt;
    return table.fill ? table.rows.back().end : table.rows.back().start;
}

void cnShowDataRangeWhenUnset(cnContourOptions &options) {
    if (options.rangemax == kUnsetContourRange)
        options.rangemax = options.datamax;
    if (options.rangemin == kUnsetContourRange)
        options.rangemin = options.datamin;
}

void cnRampForFillMethod(cnContourOptions &options) {
    if (options.contourmethod == 0 || options.ramptype != 0)
        return;
    options.ramptype = 1;
    options.rampmax = 1.0;
}

int cnDialogRampKind(int ramptype) {
    switch (ramptype) {
    case 0:
        return 3;
    case 1:
        return 1;
    case 2:
        return 0;
    default:
        return -1;
    }
}

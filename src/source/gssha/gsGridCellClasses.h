#pragma once

#include <array>
#include <functional>
#include <vector>

namespace gssha {

// What the 2-D grid's display asks of the GSSHA model about its cells
// (1-based row from the top, column): the lake cells at the minimum,
// initial and maximum lake area, the wetland cells, the cells in the
// depression mask, the outlet cell of the stream mapping, and the pairs of
// neighbouring cells each embankment arc separates. Installed by the GSSHA
// model when it arrives; until then no cell belongs to any class and the
// outlet is not known.
struct GridCellClasses {
    std::function<bool(int row, int col)> lakeMinArea;
    std::function<bool(int row, int col)> lakeInitArea;
    std::function<bool(int row, int col)> lakeMaxArea;
    std::function<bool(int row, int col)> wetland;
    std::function<bool(int row, int col)> depressionMask;
    // False when the stream mapping fails.
    std::function<bool(int &row, int &col)> outletCell;
    // Per embankment arc, its pairs (row 1, column 1, row 2, column 2).
    std::function<std::vector<std::vector<std::array<int, 4>>>()> embankmentCellPairs;
};

GridCellClasses &GridCellClassServices();

// The class test, false without one.
bool IsGridCellOfClass(const std::function<bool(int, int)> &test, int row, int col);
// The outlet cell, or -1 and -1.
void GetOutletCell(int &row, int &col);

} // namespace gssha

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A program-wide regular grid of values: the rainfall, soil type and land
// use grids. It exists once it has cells.
struct ValueGrid {
    std::int32_t numCols = 0;
    std::int32_t numRows = 0;
    // First and last cell centres.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double dx = 0, dy = 0;

    bool Exists() const { return numCols > 0 && numRows > 0; }
};

// The grid with its values, indexed [column][row] (column 0 the west, row 0
// the south); a negative value is no data.
template <class T> struct ValueGridOf : ValueGrid {
    using Value = T;
    std::vector<std::vector<T>> values;

    // A cell without a stored value reads as no data (-1).
    T At(std::int32_t col, std::int32_t row) const {
        if (col < 0 || row < 0 || static_cast<std::size_t>(col) >= values.size() ||
            static_cast<std::size_t>(row) >= values[col].size())
            return T(-1);
        return values[col][row];
    }
};
using RainfallGrid = ValueGridOf<double>;
using ClassGrid = ValueGridOf<std::int32_t>;

namespace zyl {
class ETreeItem;
}

RainfallGrid &dmRainfallGrid();
ClassGrid &dmSoilTypeGrid();
ClassGrid &dmLandUseGrid();

// The explorer items of the rainfall, land use and soil type grids, set
// when such a grid is read or made; null while there is none.
zyl::ETreeItem *&daRainGridItem();
zyl::ETreeItem *&daLandUseGridItem();
zyl::ETreeItem *&daSoilGridItem();

// Drop a grid's values and reset its counts, extents and spacing.
void dmFreeFlowGrids();
void dmFreeSoilTypeGrid();
void dmFreeLandUseGrid();

// Fill the enclosed no-data cells of a grid from their neighbours, then mark
// the project modified and ask for a redraw.
void dmFillRainfallGridNoData();
void dmFillSoilTypeGridNoData();
void dmFillLandUseGridNoData();

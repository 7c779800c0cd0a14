#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A program-wide regular grid of values: the rainfall grid holds a depth
// per cell (kNoRainfall where none), the soil type and land use grids an id
// per cell (negative where none). Cells are stored column by column. It
// exists once it has cells.
struct ValueGrid {
    static constexpr double kNoRainfall = -9999.0;

    std::int32_t numCols = 0;
    std::int32_t numRows = 0;
    // First and last cell centres.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double dx = 0, dy = 0;
    std::vector<double> values;
    double minValue = 0, maxValue = 0;
    std::vector<std::int32_t> ids;

    bool Exists() const { return numCols > 0 && numRows > 0; }
    std::size_t CellIndex(std::int32_t col, std::int32_t row) const {
        return static_cast<std::size_t>(col) * static_cast<std::size_t>(numRows) +
               static_cast<std::size_t>(row);
    }
    // Missing cells read as no data.
    double Value(std::int32_t col, std::int32_t row) const {
        const std::size_t index = CellIndex(col, row);
        return index < values.size() ? values[index] : kNoRainfall;
    }
    std::int32_t Id(std::int32_t col, std::int32_t row) const {
        const std::size_t index = CellIndex(col, row);
        return index < ids.size() ? ids[index] : -1;
    }
};

ValueGrid &dmRainfallGrid();
ValueGrid &dmSoilTypeGrid();
ValueGrid &dmLandUseGrid();

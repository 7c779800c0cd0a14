#pragma once

#include <cstdint>

// A program-wide regular grid of values: the rainfall, soil type and land
// use grids. Holds only its lattice so far; it exists once it has cells.
struct ValueGrid {
    std::int32_t numCols = 0;
    std::int32_t numRows = 0;
    // First and last cell centres.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double dx = 0, dy = 0;

    bool Exists() const { return numCols > 0 && numRows > 0; }
};

ValueGrid &dmRainfallGrid();
ValueGrid &dmSoilTypeGrid();
ValueGrid &dmLandUseGrid();

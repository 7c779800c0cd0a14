#pragma once

#include "source/terrain/dem/demrecord.h"

#include <cstdint>

// Lookups on the active DEM and on plain grids given by their numbers.

struct DemPointElevation {
    double z = 0;
    bool noValue = true;
};

struct DemElevationRange {
    double min = 0;
    double max = 0;
};

struct DemNearestCell {
    double distance = 0;
    std::int32_t col = -1;
    std::int32_t row = -1;
};

// A grid of values in columns of rows, as the grid writers keep them.
template <typename T> struct DemValueGrid {
    const T *const *columns = nullptr;
    std::int32_t numCols = 0;
    std::int32_t numRows = 0;
    double xMin = 0, yMin = 0, dx = 0, dy = 0;
};

bool dmHaveActiveDem();
// The point's own z with noValue set when no active cell of the active DEM
// lies under it.
DemPointElevation dmDemElevationAtPoint(double a_x, double a_y, double a_z);
// Over the active cells of the active DEM; 0 and 0 when there is none.
DemElevationRange dmGetElevationRange();
// Over the active, selected cells; false without such cells (the range then
// holds the largest double and its negative) or without an active DEM.
bool dmGetSelectedElevationRange(DemElevationRange &a_range);
DemNearestCell dmFindNearestActiveCell(double a_x, double a_y);
zyl::dem::DemCellHit dmFindCellInGrid(double a_dx, double a_dy, double a_xMin, double a_yMin,
                                      double a_x, double a_y, std::int32_t a_numCols,
                                      std::int32_t a_numRows);
double dmInterpolateIntGrid(std::int32_t a_col, std::int32_t a_row, double a_x, double a_y,
                            const DemValueGrid<std::int32_t> &a_grid, std::int32_t a_noData);
double dmInterpolateRealGrid(std::int32_t a_col, std::int32_t a_row, double a_x, double a_y,
                             const DemValueGrid<double> &a_grid, double a_noData);

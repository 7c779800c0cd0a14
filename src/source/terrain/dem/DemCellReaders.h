#pragma once

#include "source/terrain/dem/DemImportState.h"

#include <cstdint>
#include <cstdio>

namespace zyl::dem {
class demrecord;
}

// What the cell readers share while they fill one new DEM.
struct DemCellTarget {
    zyl::dem::demrecord &dem;
    dmImportWindowRec &window; // the USGS reader may move its west and south
    std::int32_t thinning;
    std::int32_t elevationUnit; // 0 meters, 1 feet
    // The last raster's spacing, with which the grid kinds place cells.
    double lastDx, lastDy;
};

// Row and column offset of a raster in the new grid: rounding down with a
// tolerance of 1e-12; false when it lies absurdly far from the window.
bool dmiRasterOffset(double a_quotient, std::int64_t &a_offset);

// The cells of one raster; false after the read error's message.
bool dmiReadGridCells(std::FILE *a_file, std::int32_t a_kind, const demheaderrec &a_raster,
                      DemCellTarget &a_target);
bool dmiReadDtedCells(std::size_t a_position, const demheaderrec &a_raster,
                      DemCellTarget &a_target);
bool dmiReadUsgsCells(std::FILE *a_file, const demheaderrec &a_raster, DemCellTarget &a_target);

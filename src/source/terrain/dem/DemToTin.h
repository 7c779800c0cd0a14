#pragma once

#include <cstdint>

struct tinrecord;

// New TINs from the cells of the active DEM: one vertex at the centre of
// each active cell, or of each cell that stands out from its neighbours.

enum class DemConversionOutcome {
    kConverted,
    kFailed,
    // There was no active DEM: nothing was made, and nothing need be shown.
    kNoActiveDem,
};

struct DemToTinResult {
    DemConversionOutcome outcome = DemConversionOutcome::kNoActiveDem;
    // The new TIN, active; null when none was made or it was deleted again.
    tinrecord *tin = nullptr;
};

// How far a cell stands out from its active neighbours (of the eight around
// it): |count * z - sum of their elevations|, with count their number.
struct DemCellCurvature {
    double curvature = 0;
    std::int32_t count = 0;
};

DemToTinResult dmDemToTin();
// Keeps the active cells whose rank exceeds the threshold: the share, scaled
// to 8, of the cell's active neighbours that are at most as curved as the
// cell (ties count for the cell).
DemToTinResult dmDemToTinFiltered(std::int32_t a_rankThreshold);
// Of cell (c, r) of the active DEM.
DemCellCurvature dmCellCurvature(std::int32_t a_col, std::int32_t a_row);

#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <functional>

namespace zyl {
class LaCoordinateSystem;
}

// The cell centres of a regular grid: first and last centres, spacing and
// counts.
struct GridLattice {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double dx = 0, dy = 0;
    std::int32_t numCols = 0, numRows = 0;

    // The cell of a point by the DEM's cell rule; false outside.
    bool FindCell(double a_x, double a_y, std::int32_t &a_col, std::int32_t &a_row) const;
};

// The lattice a grid gets in another system: the box of its four corners
// (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin), converted one by
// one, with the old column and row counts spread over it. a_countSlack is
// added to the span in spacings before the count is truncated, and
// a_countExtra after (the DEM adds 1 and 0, the value grids 0.01 and 1).
// False when a corner cannot be converted.
bool ReprojectLatticeCorners(const GridLattice &a_source, double a_countSlack,
                             std::int32_t a_countExtra, const zyl::LaCoordinateSystem &a_from,
                             const zyl::LaCoordinateSystem &a_to, GridLattice &a_target);

// Converts the centres of the cells a_take accepts (it may set the z to
// carry, and runs on worker threads, so it only reads) and hands each
// converted centre that lies in a cell of a_target, with its source column
// and row and that target cell, to a_put, on the calling thread and in the
// order of the source columns and rows, so a later cell overwrites an
// earlier one landing in the same place. Columns are
// converted in tiles on several threads while earlier tiles are put, so a
// grid of any size needs memory for a few tiles only. a_progress gets the
// share of columns put. False when the systems cannot be combined; a_put
// may then have had some cells, so the caller drops what it filled.
using LatticeCellTaker = std::function<bool(std::int32_t a_col, std::int32_t a_row, double &a_z)>;
using LatticeCellPutter =
    std::function<void(std::int32_t a_col, std::int32_t a_row, std::int32_t a_targetCol,
                       std::int32_t a_targetRow, const Pt3d &a_converted)>;
bool ConvertLatticeCells(const GridLattice &a_source, const GridLattice &a_target,
                         const zyl::LaCoordinateSystem &a_from, const zyl::LaCoordinateSystem &a_to,
                         const LatticeCellTaker &a_take, const LatticeCellPutter &a_put,
                         const std::function<void(double a_fraction)> &a_progress);

#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <vector>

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

// Converts the cell centres of a grid in one batch, in blocks on several
// threads when there are many; false, the points unchanged, when the
// systems cannot be combined.
bool ConvertReprojectedPoints(std::vector<Pt3d> &a_points, const zyl::LaCoordinateSystem &a_from,
                              const zyl::LaCoordinateSystem &a_to);

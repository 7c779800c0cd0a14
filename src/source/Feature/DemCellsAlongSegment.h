#pragma once
// The DEM cells a straight segment crosses.
#include <utility>
#include <vector>

namespace zyl::dem {
class demrecord;
}

// A cell by its indexes: i along x, j along y.
using DemCellIndex = std::pair<int, int>;

// Appends, in crossing order, each active cell of the DEM that the segment
// from (x1, y1) to (x2, y2) enters after its own first cell, up to the cell
// of its end. Nothing is appended unless both ends lie in active cells.
void feDemCellsAlongSegment(const zyl::dem::demrecord &a_dem, double a_x1, double a_y1, double a_x2,
                            double a_y2, std::vector<DemCellIndex> &a_cells);

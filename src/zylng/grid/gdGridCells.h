#pragma once
// Where the cells of a grid's VTK grid lie among its structured cells.

#include "zylng/grid/GdGrid.h"

#include <vector>

namespace zyl {

// Area centroid of an unstructured cell; (0, 0, 0) for a cell without points.
Pt3d gdGetUGridCellCentroid(const GdGrid &a_grid, int a_cellIndex);
// Row and column of the structured cell under an unstructured cell; true
// when both are found. Outputs that cannot be set keep their values.
bool gdGetCellIJ(const GdGrid &a_grid, int a_cellIndex, int &a_i, int &a_j);
// Per structured cell id (index id - 1): whether an unstructured cell lies
// over it.
std::vector<char> gdActiveCellMask(const GdGrid &a_grid);

} // namespace zyl

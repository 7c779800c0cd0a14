#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

class fdgridrecord;

// Cell and node numbering and locations of a 2-D grid. Holds only what the
// datasets use so far. Cells are numbered j + (i - 1) x (cells along j),
// nodes j + (i - 1) x (cells along j + 1), i and j counted from 1 along the
// grid's i and j axes (a negative axis code counts from the high end).

// The cell count along an axis code (1 x, 2 y, 3 z, either sign).
int fdCellsAlongAxis(const fdgridrecord *grid, int axis);
// The cell counts along the grid's i and j axes.
void fdGetPlanDimensions(const fdgridrecord *grid, int &first, int &second);
int fdCellIndex(const fdgridrecord *grid, int i, int j);
// The cell's centre; an inactive cell's z is the default elevation.
Pt3d fdGetCellCenter(const fdgridrecord *grid, int cell);
Pt3d fdGetNodeLocation(const fdgridrecord *grid, int node);
// The numbers of the (up to four) cells around the node.
std::vector<int> fdGetNodeCells(const fdgridrecord *grid, int node);

#pragma once

#include "zylng/geometry/Pt.h"

class fdgridrecord;

// The slopes of a 2-D grid's cell values, kept between the computation and
// the node interpolations that use them. Holds only what the datasets use so
// far.

// The gradient of every active cell of the grid from one value per cell:
// differences to the active neighbours along each axis, central where both
// neighbours are active, one-sided where one is, flat where none is.
void noComputeCellGradients(const fdgridrecord *grid, const float *values);
// Keeps the current gradients aside with fresh ones of the given length, and
// puts them back.
void noSaveCellGradients(int cellCount);
void noRestoreCellGradients();
// The value at a node from its active cells: each cell's value carried to the
// node along its gradient, weighted by the inverse squared distance from the
// cell's centre, clamped to the range of those cells' values. False when no
// active cell touches the node.
bool noInterpolateNodeValue(const fdgridrecord *grid, const Pt3d &location, int node,
                            const float *values, double &value);

#pragma once

#include "zylng/geometry/Pt.h"

// The orientation indices of the active 2-D grid in the screen overlay, in
// the orientation-indices attribute: cell labels for a cell-centred grid,
// node labels otherwise. Nothing without an active grid.
void dpDrawGridOrientationIndices();
void dpDrawGridCellIndices();
void dpDrawGridNodeIndices();

// Point symbol 0 at the location in the current point size (the grid
// selection marks).
void dpDrawGridPoint(const Pt3d &location);

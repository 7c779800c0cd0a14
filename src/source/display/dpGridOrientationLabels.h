#pragma once

#include "source/display/dpScreenLabel.h"

#include <vector>

class fdgridrecord;

// The orientation indices of a 2-D grid, "(i,j)" per cell or node, placed
// for the screen overlay of the current view. Inactive cells and nodes are
// labelled only with `withInactive`.

// Cell-centred grids: each label centred on its cell's centre by its
// measured extent.
std::vector<dpScreenLabel> dpGridCellIndexLabels(const fdgridrecord &grid, bool withInactive,
                                                 const dpTextMeasure &measure);
// Grids with values on nodes: each label 4 pixels right of and 4 pixels
// below its node (scaled for the device); none for a grid without nodes.
std::vector<dpScreenLabel> dpGridNodeIndexLabels(const fdgridrecord &grid, bool withInactive);
// Whether the grid's labels go on its cells (its values lie on cells).
bool dpGridLabelsCells(const fdgridrecord &grid);

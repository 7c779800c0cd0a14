#pragma once
// Values at the nodes of a cell-centred 2-D grid from the values of its
// cells: each active cell's value is extended by its gradient (computed once
// per dataset into the gradient workspace) and the cells around a node are
// blended by inverse squared distance.

#include "source/display/fdGradientGrid.h"

#include <span>

// The node value of a node with no active cell around it.
inline constexpr float fdNoNodeValue = static_cast<float>(-9999999999.0);

// Fills the workspace's gradients of every active cell from `values` (one per
// cell), or, when none are given, from the grid's active dataset: the values
// it holds or else those read from the dataset's file. A cell without active
// neighbours within four cells gets 1e-20, one with a single neighbour 0.
// False, with nothing changed, when no values can be had. Throws
// std::out_of_range, with nothing changed, when the workspace or the values
// hold fewer entries than the grid has cells.
bool fdComputeCellGradients(const fdGradientGrid &grid, std::span<const float> values = {});

// The value at the node at `point`: the blend of the extended values of the
// active cells around it, kept within the range of their values;
// fdNoNodeValue without such a cell. Throws std::out_of_range for a node
// outside the grid and when one of its cells lies beyond the workspace or the
// values.
float fdGetNodeValue(const fdGradientGrid &grid, const Pt3d &point, int node,
                     std::span<const float> values);

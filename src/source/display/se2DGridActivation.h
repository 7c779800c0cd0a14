#pragma once

#include <functional>

class fdgridrecord;

// Grids > Activate Selected and Inactivate Selected on the active 2-D grid's
// selected elements. Each change of activity rebuilds the current grid
// frame's lattice.

// Cells become active and stay selected, then the background elevation
// interpolation runs; a node becomes active with the cells around it whose
// corners are all active, and is unselected.
void seActivateSelected2DGridCells();
// Cells become inactive and unselected; a node becomes inactive with the
// cells around it and the nodes left without an active cell, and is
// unselected.
void seInactivateSelected2DGridCells();

// Takes the mark of an element (1-based, of the grid's kind) off the screen at
// once when it is unselected; the drawing code installs it.
std::function<void(const fdgridrecord &, int)> &seUnmark2DGridElementHook();

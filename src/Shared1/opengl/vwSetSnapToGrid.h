#pragma once

// Snapping to the drawing grid on the current view: while on, picked points
// snap to the grid's spacing.
void vwSetSnapToGrid(bool on, double spacing);

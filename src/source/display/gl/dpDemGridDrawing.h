#pragma once

#include <cstdint>

// The regular grids drawn as cells or points: the active DEM's cell points
// and the rainfall, soil type and land use grids. In a plan view only the
// cells in the window, widened by the DEM display step, are drawn; a grid
// whose range is too large draws nothing. Escape stops the drawing between
// columns (points: between points) and keeps what was drawn.

// The columns c0..c1 and rows r0..r1 of the grid with cell centres at
// (x0 + i dx, y0 + j dy) whose centres lie inside the plan view's window,
// widened by the display step and kept inside the grid; all four -1 when no
// centre is inside. Either spacing may be negative.
void dpGetVisibleGridRange(std::int32_t &c0, std::int32_t &r0, std::int32_t &c1, std::int32_t &r1,
                           double x0, double dx, double y0, double dy, std::int32_t rows,
                           std::int32_t cols);

// The active cells of the active DEM at every display-step column and row,
// each a point of g_dempointatt at its elevation; aborted is set when
// Escape stopped it.
void dpDrawDemPoints(bool &aborted);

// False when the grid's range was too large or Escape stopped it.
bool dpDrawRainGrid();
bool dpDrawSoilGrid();
bool dpDrawLandUseGrid();

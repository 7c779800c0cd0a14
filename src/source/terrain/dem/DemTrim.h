#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct fpolyrec;
struct PolygonLoops;

// Trimming the active DEM to a selection of its cells, to polygons or to an
// elevation limit. The trimmed DEM is a new DEM made active; the old stays.

// The window of the active, selected cells, copied, with the unselected
// cells made NODATA and the name followed by " (Trimmed)".
void dmTrimToSelection();
// Selects the active DEM's cells whose centres lie inside or on the outer
// loop and strictly inside no inner loop.
void dmSelectCellsInPolygon(const fpolyrec &a_polygon);
void dmiSelectCellsInLoops(const PolygonLoops &a_loops);
// The same for a loop of graphics-window points, converted through the
// current view.
void dmSelectCellsInLoop(const std::vector<Pt2i> &a_points);
// Trims to the selected polygons of the active coverage.
void dmTrimByPolygon();
// Trims to a closed loop of graphics-window points.
void dmTrimByDrawnPolygon(const std::vector<Pt2i> &a_points);
// DEM > Trim > Polygon...: the selected polygons, or else a polygon the
// user enters in the graphics window.
void dmTrimByPolygonCommand();
// Selects every cell, active or not, at or below the elevation.
void dmiSelectCellsAtOrBelow(double a_elevation);

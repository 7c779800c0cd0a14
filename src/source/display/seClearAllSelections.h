#pragma once

// Empties every selection: the vertex, triangle, diversion, basin, outlet
// and hydrograph lists and the vertex strings, the selected marks of the
// active coverage's points, arcs and polygons, of the DEM cells and the
// gages, and both all-selected flags; the properties pane then shows no
// item. Quiet spares the redraw marks of hydrographs, feature points and
// polygon basins. Commands that change data call it first.
void seClearAllSelections(bool quiet = false);

#pragma once

// The basins coloured by flow distance along the current contour colour
// ramp, from the DEM cells of the drainage coverage's basins or, without
// them, from the TIN drainage triangles.

// The largest basin flow distance of the current drainage data: over the
// TIN drainage's basins when there is no drainage coverage, over the basins
// of the drainage coverage's polygons when there is an active DEM; 1 when
// there are no drainage data.
double dpGetMaxFlowDistance();

// Escape stops the DEM colouring between columns, with what was drawn kept.
void dpDrawFlowDistance();

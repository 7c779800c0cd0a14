#pragma once

struct DrainageUnit;

// What the scene draws over its lists on every paint, in screen pixels:
// the labels of the 2-D grid and of drainage basins, the label lists of the
// hydrologic tree and the TIN drainage, then the hydrograph icon boxes.
void dpDrawSceneOverlays();

// A drainage basin's leader arrow, then its label block, in the basin data
// text attribute.
void dpDrawBasinLabelBlock(const DrainageUnit &basin, bool basinDataMark);

#pragma once

struct tinrecord;
namespace zyl {
class coveragerec;
}

// Elevations carried from the active DEM to other data. A point takes the
// DEM's bilinear elevation when it lies on an active cell; elsewhere it
// keeps its z.

// The coverage's free points and nodes; arc vertices stay.
void dmInterpolateToCoverage(zyl::coveragerec *a_coverage);
// The TIN's vertices; its elevation dataset is then rebuilt even when no
// vertex lay on the DEM.
void dmInterpolateToTin(tinrecord *a_tin);

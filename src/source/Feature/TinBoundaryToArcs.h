#pragma once

// The active TIN's boundary edges become selected arcs of the active
// coverage, with polygons built from them; a message tells when there is
// no TIN or no active coverage to take them.
void feTinBoundaryToArcs();

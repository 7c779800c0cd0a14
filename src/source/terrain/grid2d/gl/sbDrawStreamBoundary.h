#pragma once

struct fdgridframe;
struct simplecoveragerec;

// The "2DgridStreamBoundary" item: the banks of the active GSSHA coverage's
// channel arcs, built again into the frame's stream boundary and drawn.
void fdDrawStreamBoundary(fdgridframe *frame);
// Every side line, then the caps of the free ends.
void sbDrawCoverage(const simplecoveragerec &coverage);

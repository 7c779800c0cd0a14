#pragma once

struct vertexrec;

// The rules a dragged TIN or scatter vertex obeys.

// Whether moving the vertex to (x, y) would leave one of its triangles with a
// signed area below ten times the shared XY tolerance (folded or flat).
bool dpWouldFoldTriangles(vertexrec &vertex, double x, double y);
// A vertex raised above the current contour options' data maximum raises it,
// when the intervals are given by size or by value and no range is fixed.
void dpRaiseContourMaximumTo(double elevation);

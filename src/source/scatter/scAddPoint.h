#pragma once

#include "zylng/geometry/Pt.h"

struct scatterrec;
struct vertexrec;

// The Create scatter point tool: a point of the active scatter set at the
// world point under the window point, its value chosen as a new TIN
// vertex's z is. Answers the value used, or the default z when nothing was
// added.
double scAddPointAtCursor(const Pt2i &screen);
// A point at the head of the set's points; every time step of every scalar
// dataset of the set takes z as the new point's value and keeps the others'.
// A dataset whose steps cannot all be read or written stays as it was. With
// no dataset steps the elevation dataset is built anew. The vertex is none
// when a point lies at (x, y, z) already.
void scAddPointWithDatasets(scatterrec &scatter, vertexrec *&vertex, double x, double y, double z);

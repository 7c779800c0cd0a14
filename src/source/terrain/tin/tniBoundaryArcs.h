#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct farcrec;
struct fpolyrec;
struct tinrecord;
struct vertexrec;

// Polygon arcs and a TIN's boundary.

// Inserts a vertex into each arc of the polygon where it crosses the TIN's
// boundary, with the boundary's z there.
void tniCheckBoundaries(const fpolyrec &polygon, tinrecord &tin);
// Inserts a vertex into the arc (of the active coverage) at the point, on
// its first segment passing within 1e-5 of it (else its first segment), with
// the point's z; nothing when a node or free point lies at the point.
void feInsertArcVertexAtPoint(farcrec *arc, const Pt3d &point);
// The TIN vertices at the arc's nodes and vertices in order; a location
// without one gets a new vertex, inserted into the triangle holding it. A
// closed arc's string ends with its first vertex again.
std::vector<vertexrec *> tniGetVertexStringFromArc(const farcrec &arc, tinrecord &tin);
// Forces every arc of the polygon into the TIN as a breakline by swapping.
void tniSwapTriangles(const fpolyrec &polygon, tinrecord &tin);

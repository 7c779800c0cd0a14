#pragma once

struct tinrecord;
struct trianglelist;
struct trianglerec;
struct vertexrec;
struct vertexset;

// While set (by forcing arcs into a TIN), swaps between triangles of
// different marks never happen.
extern bool tnBreaklineProtection;

// Splits the triangle at the vertex (three triangles inside, four on a
// shared edge, two on a boundary edge) and re-optimises the outer edges of
// the split. True, with nothing changed, when the vertex is on a corner.
bool tnInsertVertexAndOptimize(vertexset &vertices, trianglelist &triangles, vertexrec *vertex,
                               trianglerec *triangle, bool draw, tinrecord *tin);
// The same split without re-optimising.
bool tnInsertVertexInTriangle(vertexset &vertices, trianglelist &triangles, vertexrec *vertex,
                              trianglerec *triangle, bool draw, tinrecord *tin);
// Swaps the diagonal of the two neighbours when the optimisation type's
// criterion asks for it, then re-examines the edges the swap brought in.
void tnOptimizeEdge(vertexset &vertices, trianglerec *triangle, trianglerec *neighbour,
                    bool &swapped, bool draw, tinrecord *tin, bool force);
// The corner k of the neighbour lies in the triangle's circumcircle; on the
// circle, a tie-break that gives a cocircular rectangle one diagonal.
bool tnIsInCircumcircle(const trianglerec *triangle, const trianglerec *neighbour, int corner);
bool trHasCornerAtXY(const trianglerec *triangle, const vertexrec *vertex);
// a, b, c collinear with c not nearer to a than b, or turning
// counter-clockwise: b cannot start a clockwise triangle (a, b, c).
bool vrIsNonClockwiseTurn(const vertexrec *a, const vertexrec *b, const vertexrec *c);

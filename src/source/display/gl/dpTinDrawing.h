#pragma once

#include "zylng/geometry/Pt.h"

struct tinrecord;
struct trianglelist;
struct trianglerec;
struct vertexrec;

// Drawing of a TIN's elements, each gated by its display attribute: what
// the TIN display lists record and what the editing tools redraw.

void dpDrawTinTriangles(const tinrecord &tin);
// Flat fill, edges, boundary edges, special edges, vertex symbols and pits.
void dpDrawTinTriangle(const tinrecord &tin, trianglerec *triangle);
void dpDrawTriangleEdges(const trianglerec *triangle);
// The channel and ridge edges (plain and flat) and split-flow vertices
// along the edges that have a neighbour, each as its attribute is shown.
void dpDrawTriangleSpecialEdges(const trianglerec *triangle);
// The edges without neighbour.
void dpDrawTriangleBoundaryEdges(const trianglerec *triangle);
void dpFillTriangle(const trianglerec *triangle);
// The symbol of each corner by its lock state, whatever the shown flags.
void dpDrawTriangleVertexSymbols(const trianglerec *triangle);
void dpDrawVertexSymbol(const vertexrec *vertex);
void dpDrawUnlockedVertexSymbol(const Pt3d &point);
void dpDrawSegment3D(const vertexrec *a, const vertexrec *b);
void dpDrawTinBoundaryList(const trianglelist &list);
// Stops at the first Escape key press, with abort set.
void dpDrawTriangleOutlines(const trianglelist &list, bool &abort);
void dpDrawTrianglesHighlighted(const trianglelist &list);
void dpFillTriangleHighlighted(const trianglerec *triangle);
void dpDrawAllTinVertices(const tinrecord &tin);
void dpDrawTinVertexNumbers(const tinrecord &tin);
void dpDrawTinTriangleNumbers(const tinrecord &tin);
// Adds the TIN's terminus vertices to the terminus-name list, which the
// display callback empties first.
void dpDrawTinTermini(const tinrecord &tin);
void dpClearTinTerminusNames();
// The names of the listed termini, in the pixel overlay on every paint.
void dpDrawTinTerminusNames();
void dpDrawChannelNetworkFrom(const vertexrec *vertex);

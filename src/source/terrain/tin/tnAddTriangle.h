#pragma once

#include "zylng/geometry/Pt.h"

struct tinrecord;
struct trianglelist;
struct trianglerec;
struct vertexrec;

// The Create Triangle tool: the box dragged from the window point must hold
// exactly three vertices of the active TIN, which make a new triangle; any
// other count, or a click without a box, beeps.
void tnCreateTriangleInBox(const Pt2i &start);
// A clockwise triangle of the three vertices linked into the TIN; none,
// after a message, when it would have no area or would overlap a triangle.
trianglerec *tnAddTriangleFromVertices(tinrecord &tin, vertexrec *a, vertexrec *b, vertexrec *c);
// The interior of the clockwise triangle meets the interior of another
// triangle of the list by more than the XY tolerance (crossing edges or one
// holding the other; a shared edge or corner does not count). The first
// such triangle is highlighted.
bool trOverlapsExistingTriangle(const trianglelist &list, const trianglerec *triangle);

#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>

struct trianglerec;

// A position in a TIN while walking it: the triangle (kind 2) with a corner
// index and copies of its corners' coordinates.
struct trCursor {
    std::int32_t kind = 0;
    trianglerec *triangle = nullptr;
    std::int32_t corner = 0;
    Pt3d corners[3];
};

// Kind 2 on the triangle with the corner index; a null triangle changes
// nothing else.
void trSetCursor(trCursor &cursor, trianglerec *triangle, int corner);
// Moves to the neighbour across edge i of the from cursor's triangle; the
// corner index there of the edge's second vertex, or -1 with the to cursor
// on no triangle. The cursors may be one.
int trStepCursorAcrossEdge(const trCursor *from, int edge, trCursor *to);

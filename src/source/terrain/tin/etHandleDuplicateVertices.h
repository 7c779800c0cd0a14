#pragma once

struct tinrecord;
struct trianglelist;
struct vertexset;

// What etHandleDuplicateVertices does with the duplicates, as bits.
enum {
    ET_DUPLICATES_SELECT = 1,
    ET_DUPLICATES_DELETE = 2,
    ET_DUPLICATES_REPORT = 4,
    ET_DUPLICATES_GIVE_TRIANGLES = 8,
};

// Finds the vertices that an earlier, kept vertex of the list matches within
// the tolerance in x, in y and in z (strictly) and, by the flags, selects
// them, deletes them, reports their count and first gives their triangles to
// the vertex they duplicate (unless the two share a triangle). Answers the
// count, -1 without a set or with fewer than two vertices, -2 when memory
// ran out (nothing is deleted then).
int etHandleDuplicateVertices(vertexset *vertices, trianglelist *triangles, double tolerance,
                              int flags, tinrecord *owner);

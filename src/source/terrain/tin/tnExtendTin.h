#pragma once

struct tinrecord;
struct trianglelist;
struct vertexrec;
struct vertexset;

// Joins an outside vertex (already in the set) to every boundary edge that
// faces it and re-optimises the new triangles, numbered on from the TIN's
// count; a set of exactly three vertices and no triangles gets its first
// triangle instead.
void tnExtendTinToVertex(vertexset &vertices, trianglelist &triangles, vertexrec *vertex, bool draw,
                         tinrecord *tin);

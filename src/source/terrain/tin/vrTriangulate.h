#pragma once

struct tinrecord;
struct trianglelist;
struct vertexset;

// Builds the triangles of the vertices anew, the old ones deleted (after an
// OK/Cancel question with `ask` when there are any): Delaunay triangles,
// clockwise and attached to their corners, vertex ids 1 to n. With a TIN,
// its duplicate vertices go first (within 0.001), its elevation dataset is
// rebuilt and the long thin triangles along its boundary are deleted. False
// on Cancel, with fewer than three vertices or when the duplicate search ran
// out of memory (the old triangles are gone by then).
bool vrTriangulate(vertexset &vertices, trianglelist &triangles, bool ask, tinrecord *tin);
// vrTriangulate on the TIN's own vertices and triangles; true for none.
bool tnRetriangulate(tinrecord *tin, bool ask);
// True when every vertex of the TIN has a triangle. Otherwise asks whether to
// retriangulate: Yes answers whether that succeeded, No answers true, Cancel
// false. Callers that interpolate from the TIN stop on false.
bool tnCheckVerticesWithoutTriangles(tinrecord *tin);
// TIN > Triangulate: the active TIN, asking first, with mouse tracking
// paused.
void tnTriangulateCommand();

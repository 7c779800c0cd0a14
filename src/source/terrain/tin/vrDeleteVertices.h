#pragma once

#include <functional>

struct scatterrec;
struct tinrecord;
struct trianglelist;
struct vertexrec;
struct vertexset;

// Whether the TIN drainage code holds the vertex (a stream or outlet is
// attached to it), which keeps it from being deleted; none installed: never.
std::function<bool(const vertexrec *)> &vrHasStreamsOrOutletsHook();
// Lets the TIN drainage code release what it can from the selected vertices
// before they are deleted; none installed: nothing to release.
std::function<void()> &flReleaseSelectedVertexOutletsHook();

// Deletes the selected vertices of the sets: each with its hole filled again
// when the TIN option asks for it, else with its triangles only. Esc stops
// after the current vertex. Without sets it works on the active TIN; the
// scatter owner is given for the vertices of a 2-D scatter set. Vertices
// held by drainage stay, with a warning.
void vrDeleteSelectedVertices(vertexset *vertices, trianglelist *triangles, tinrecord *tin,
                              scatterrec *scatter);
// Deletes one vertex and fills its hole from its neighbours; 0 when drainage
// keeps it, else 1.
int vrDeleteVertexAndFill(vertexset &vertices, trianglelist &triangles, vertexrec *vertex,
                          tinrecord *owner);

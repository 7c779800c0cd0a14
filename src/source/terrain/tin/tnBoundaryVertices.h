#pragma once

struct vertexrec;
struct vertexset;

// Walks along a TIN's boundary, which has the triangles on the right of each
// step from a vertex to the next.

// The vertex w such that v-w is a boundary edge; null for an interior vertex
// or one without triangles.
vertexrec *tnNextBoundaryVertexOrNull(const vertexrec *v);
// A boundary edge starts at the vertex.
bool vrIsBoundaryVertex(const vertexrec *v);
vertexrec *vrFirstBoundaryVertex(const vertexset &vertices);
// The next and the previous vertex along the boundary; the vertex must lie
// on it.
vertexrec *vrBoundaryVertexAfter(const vertexrec *v);
vertexrec *vrBoundaryVertexBefore(const vertexrec *v);

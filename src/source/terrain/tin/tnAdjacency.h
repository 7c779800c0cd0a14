#pragma once

struct tinrecord;
struct trianglelist;
struct trianglerec;
struct vertexrec;

// The attached-triangle lists of the vertices and the neighbour queries that
// walk them.

// Puts the triangle's attachment nodes at the heads of its corners' lists.
void tnAddTriangleAdjacency(trianglerec *triangle);
// A new triangle (a, b, c) at the head of the list, attached to its corners;
// null when it could not be made.
trianglerec *tnNewLinkedTriangle(trianglelist &list, tinrecord *owner, vertexrec *a, vertexrec *b,
                                 vertexrec *c);
// Takes them out again, also after the triangle's corners were flipped.
void tnRemoveTriangleAdjacency(trianglerec *triangle);

// The neighbour across edge i (corner i to the corner after it), or null on
// the boundary.
trianglerec *trGetNeighbour(const trianglerec *triangle, int edge);
// The edge of the triangle across which the neighbour lies; -1 when it is
// none.
int trEdgeIndexOfNeighbour(const trianglerec *triangle, const trianglerec *neighbour);
// The corners i and i + 1 of the triangle where edge i borders the neighbour.
void trSharedEdgeCorners(trianglerec *triangle, const trianglerec *neighbour, vertexrec *&first,
                         vertexrec *&second);
// The neighbour across the edge that ends (Before) or starts (After) at the
// corner.
trianglerec *trNeighbourBeforeVertex(const trianglerec *triangle, const vertexrec *corner);
trianglerec *trNeighbourAfterVertex(const trianglerec *triangle, const vertexrec *corner);

bool vrShareTriangle(const vertexrec *v, const vertexrec *w);
// The two vertices share a triangle edge.
bool vrAreNeighbours(const vertexrec *v, const vertexrec *w);
// The triangle on the right of the directed edge v to w, in which w follows v.
trianglerec *vrFindTriangleWithEdge(const vertexrec *v, const vertexrec *w);

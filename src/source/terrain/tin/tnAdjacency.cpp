#include "source/terrain/tin/tnAdjacency.h"

#include "source/terrain/tin/trianglelist.h"

namespace {

int adjCornerIndex(const trianglerec *triangle, const vertexrec *corner) {
    if (triangle->corner0 == corner)
        return 0;
    if (triangle->corner1 == corner)
        return 1;
    return triangle->corner2 == corner ? 2 : -1;
}

vertexrec *adjCorner(const trianglerec *triangle, int i) {
    return trCorner(const_cast<trianglerec *>(triangle), i % 3);
}

} // namespace

void tnAddTriangleAdjacency(trianglerec *triangle) {
    for (int i = 0; i < 3; ++i) {
        vertexrec *corner = trCorner(triangle, i);
        trianglenode &node = trAttachment(triangle, i);
        node.next = corner->triangles;
        corner->triangles = &node;
    }
}

trianglerec *tnNewLinkedTriangle(trianglelist &list, tinrecord *owner, vertexrec *a, vertexrec *b,
                                 vertexrec *c) {
    trianglerec *t = nullptr;
    trNewTriangle(list, t, owner);
    if (!t)
        return nullptr;
    t->corner0 = a;
    t->corner1 = b;
    t->corner2 = c;
    tnAddTriangleAdjacency(t);
    return t;
}

void tnRemoveTriangleAdjacency(trianglerec *triangle) {
    // A flipped triangle's corners 1 and 2 hold each other's nodes, so the
    // node is found by its triangle.
    for (int i = 0; i < 3; ++i) {
        for (trianglenode **link = &trCorner(triangle, i)->triangles; *link; link = &(*link)->next)
            if ((*link)->triangle == triangle) {
                *link = (*link)->next;
                break;
            }
    }
    for (int i = 0; i < 3; ++i)
        trAttachment(triangle, i).next = nullptr;
}

trianglerec *vrFindTriangleWithEdge(const vertexrec *v, const vertexrec *w) {
    for (const trianglenode *node = v->triangles; node; node = node->next) {
        const int i = adjCornerIndex(node->triangle, v);
        if (i >= 0 && adjCorner(node->triangle, i + 1) == w)
            return node->triangle;
    }
    return nullptr;
}

trianglerec *trGetNeighbour(const trianglerec *triangle, int edge) {
    return vrFindTriangleWithEdge(adjCorner(triangle, edge + 1), adjCorner(triangle, edge));
}

int trEdgeIndexOfNeighbour(const trianglerec *triangle, const trianglerec *neighbour) {
    for (int edge = 0; edge < 3; ++edge)
        if (trGetNeighbour(triangle, edge) == neighbour)
            return edge;
    return -1;
}

void trSharedEdgeCorners(trianglerec *triangle, const trianglerec *neighbour, vertexrec *&first,
                         vertexrec *&second) {
    const int edge = trEdgeIndexOfNeighbour(triangle, neighbour);
    first = edge < 0 ? nullptr : adjCorner(triangle, edge);
    second = edge < 0 ? nullptr : adjCorner(triangle, edge + 1);
}

trianglerec *trNeighbourBeforeVertex(const trianglerec *triangle, const vertexrec *corner) {
    const int i = adjCornerIndex(triangle, corner);
    return i < 0 ? nullptr : trGetNeighbour(triangle, (i + 2) % 3);
}

trianglerec *trNeighbourAfterVertex(const trianglerec *triangle, const vertexrec *corner) {
    const int i = adjCornerIndex(triangle, corner);
    return i < 0 ? nullptr : trGetNeighbour(triangle, i);
}

bool vrShareTriangle(const vertexrec *v, const vertexrec *w) {
    for (const trianglenode *node = v->triangles; node; node = node->next)
        if (adjCornerIndex(node->triangle, w) >= 0)
            return true;
    return false;
}

bool vrAreNeighbours(const vertexrec *v, const vertexrec *w) {
    for (const trianglenode *node = v->triangles; node; node = node->next) {
        const int i = adjCornerIndex(node->triangle, v);
        if (adjCorner(node->triangle, i + 1) == w || adjCorner(node->triangle, i + 2) == w)
            return true;
    }
    return false;
}

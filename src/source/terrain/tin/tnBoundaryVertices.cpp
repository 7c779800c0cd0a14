#include "source/terrain/tin/tnBoundaryVertices.h"

#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/trianglelist.h"

namespace {

int bvCornerOf(trianglerec *triangle, const vertexrec *v) {
    for (int i = 0; i < 3; ++i)
        if (trCorner(triangle, i) == v)
            return i;
    return -1;
}

} // namespace

vertexrec *tnNextBoundaryVertexOrNull(const vertexrec *v) {
    if (!v->triangles)
        return nullptr;
    trianglerec *first = v->triangles->triangle;
    for (trianglerec *triangle = first;;) {
        const int corner = bvCornerOf(triangle, v);
        trianglerec *neighbour = trGetNeighbour(triangle, corner);
        if (!neighbour)
            return trCorner(triangle, (corner + 1) % 3);
        if (neighbour == first)
            return nullptr;
        triangle = neighbour;
    }
}

bool vrIsBoundaryVertex(const vertexrec *v) {
    for (const trianglenode *node = v->triangles; node; node = node->next)
        if (!trGetNeighbour(node->triangle, bvCornerOf(node->triangle, v)))
            return true;
    return false;
}

vertexrec *vrFirstBoundaryVertex(const vertexset &vertices) {
    for (vertexrec *v = vertices.head; v; v = v->next)
        if (vrIsBoundaryVertex(v))
            return v;
    return nullptr;
}

vertexrec *vrBoundaryVertexAfter(const vertexrec *v) { return tnNextBoundaryVertexOrNull(v); }

vertexrec *vrBoundaryVertexBefore(const vertexrec *v) {
    trianglerec *triangle = v->triangles->triangle;
    int corner = bvCornerOf(triangle, v);
    tnTurnToBoundaryEdgeIn(triangle, corner);
    return trCorner(triangle, corner);
}

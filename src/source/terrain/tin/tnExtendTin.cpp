#include "source/terrain/tin/tnExtendTin.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "shared/general/gnProgressScope.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/geometry/geoms.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kCollinearTol = 1e-9;

// A boundary edge: edge `index` of the triangle.
struct extEdge {
    trianglerec *triangle = nullptr;
    int index = 0;
    vertexrec *Start() const { return trCorner(triangle, index); }
    vertexrec *End() const { return trCorner(triangle, (index + 1) % 3); }
    bool operator==(const extEdge &) const = default;
};

extEdge extNext(extEdge edge) {
    int corner = (edge.index + 1) % 3;
    tnTurnToBoundaryEdgeOut(edge.triangle, corner);
    return {edge.triangle, (corner + 2) % 3};
}

extEdge extPrevious(extEdge edge) {
    int corner = edge.index;
    tnTurnToBoundaryEdgeIn(edge.triangle, corner);
    return {edge.triangle, corner};
}

bool extSees(const vertexrec *vertex, const extEdge &edge) {
    return !vrIsNonClockwiseTurn(vertex, edge.End(), edge.Start());
}

void extFirstTriangle(vertexset &vertices, trianglelist &triangles, tinrecord *tin) {
    vertexrec *p = vertices.head;
    vertexrec *q = p->next;
    vertexrec *r = q->next;
    const Pt3d pp(p->x, p->y, 0), pq(q->x, q->y, 0), pr(r->x, r->y, 0);
    if (std::fabs(gmSignedDistanceToLine2DWithTol(pp, pq, pr, gmXyTol())) <= kCollinearTol)
        return;
    trianglerec *t = nullptr;
    trNewTriangle(triangles, t, tin);
    if (!t)
        return;
    t->corner0 = p;
    t->corner1 = q;
    t->corner2 = r;
    if (trSignedArea(t) < 0)
        std::swap(t->corner0, t->corner1);
    tnAddTriangleAdjacency(t);
}

} // namespace

void tnExtendTinToVertex(vertexset &vertices, trianglelist &triangles, vertexrec *vertex, bool draw,
                         tinrecord *tin) {
    gnProgressScope busy;
    busy.Start();
    if (!triangles.head) {
        if (vertices.count == 3 && vertices.head && vertices.head->next &&
            vertices.head->next->next)
            extFirstTriangle(vertices, triangles, tin);
        return;
    }
    extEdge start;
    start.index = -1;
    tnFindNearestBoundaryEdge(triangles, vertex->x, vertex->y, start.triangle, start.index);
    if (!start.triangle)
        return;
    extEdge first = start;
    for (extEdge before = extPrevious(first); before != start && extSees(vertex, before);
         before = extPrevious(first))
        first = before;

    trianglelist added;
    std::vector<trianglerec *> made;
    extEdge edge = first;
    do {
        const extEdge following = extNext(edge);
        if (!extSees(vertex, edge))
            break;
        trianglerec *t = tnNewLinkedTriangle(added, tin, vertex, edge.End(), edge.Start());
        if (!t)
            break;
        made.push_back(t);
        edge = following;
    } while (edge != first);

    for (trianglerec *t : made)
        for (int e = 0; e < 3; ++e) {
            bool swapped = false;
            tnOptimizeEdge(vertices, t, trGetNeighbour(t, e), swapped, draw, tin, false);
        }
    int id = triangles.count;
    for (trianglerec *t : made)
        t->id = id++;
    trAppendTriangleList(triangles, added);
}

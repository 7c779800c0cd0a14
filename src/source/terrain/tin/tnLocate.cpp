#include "source/terrain/tin/tnLocate.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/geometry/geoms.h"

namespace {

Pt3d locPoint(const vertexrec *v) { return Pt3d(v->x, v->y, v->z); }

vertexrec *locCorner(const trianglerec *t, int i) {
    return trCorner(const_cast<trianglerec *>(t), i % 3);
}

// The point is on the inner side of edge i of the triangle.
bool locInsideEdge(const trianglerec *t, int i, double x, double y) {
    return gmInsideOfLine2D(locPoint(locCorner(t, i)), locPoint(locCorner(t, i + 1)),
                            locPoint(locCorner(t, i + 2)), x, y);
}

int locCornerOf(const trianglerec *t, const vertexrec *v) {
    for (int i = 0; i < 3; ++i)
        if (locCorner(t, i) == v)
            return i;
    return -1;
}

// Turns across the edge at `offset` from the vertex's corner until there is
// no neighbour.
void locTurn(trianglerec *&triangle, int &corner, int offset, int result) {
    const vertexrec *vertex = locCorner(triangle, corner);
    // An interior vertex has no boundary edge: stop after a full turn.
    int valence = 0;
    for (const trianglenode *node = vertex->triangles; node; node = node->next)
        ++valence;
    for (trianglerec *next = trGetNeighbour(triangle, (corner + offset) % 3); next && valence-- > 0;
         next = trGetNeighbour(triangle, (corner + offset) % 3)) {
        triangle = next;
        corner = locCornerOf(triangle, vertex);
    }
    corner = (corner + result) % 3;
}

void locPlane(const trianglerec *t, bool byValue, double &a, double &b, double &c, double &d) {
    const auto at = [byValue](const vertexrec *v) {
        return Pt3d(v->x, v->y, byValue ? v->activeValue : v->z);
    };
    gmPlaneFromPoints(at(t->corner0), at(t->corner1), at(t->corner2), a, b, c, d);
}

} // namespace

bool tnIsPointInTriangle(const trianglerec *triangle, double x, double y) {
    return gmPointInTriangle2D(locPoint(triangle->corner0), locPoint(triangle->corner1),
                               locPoint(triangle->corner2), x, y);
}

trianglerec *tnFindTriangleLinear(const trianglelist &list, double x, double y, bool &notFound) {
    for (trianglerec *t = list.head; t; t = t->next)
        if (tnIsPointInTriangle(t, x, y)) {
            notFound = false;
            return t;
        }
    notFound = true;
    return nullptr;
}

bool tnWalkToTriangle(const trianglelist &list, trianglerec *&current, double x, double y,
                      bool &notFound) {
    notFound = true;
    if (!list.head)
        return true;
    notFound = false;
    if (!current)
        current = list.head;
    for (int steps = 1;; ++steps) {
        if (steps > list.count) {
            notFound = true;
            return false;
        }
        int edge = 0;
        while (edge < 3 && locInsideEdge(current, edge, x, y))
            ++edge;
        if (edge == 3)
            return true;
        trianglerec *next = trGetNeighbour(current, edge);
        if (!next) {
            notFound = true;
            return true;
        }
        current = next;
    }
}

void tnFindTriangle(const trianglelist &list, trianglerec *&triangle, double x, double y,
                    bool &notFound) {
    notFound = true;
    if (!list.head)
        return;
    tnWalkToTriangle(list, triangle, x, y, notFound);
    if (notFound)
        triangle = tnFindTriangleLinear(list, x, y, notFound);
}

void tnFindNearestBoundaryEdge(const trianglelist &list, double x, double y, trianglerec *&triangle,
                               int &edge) {
    double best = 0;
    bool found = false;
    for (trianglerec *t = list.head; t; t = t->next)
        for (int i = 0; i < 3; ++i) {
            if (trGetNeighbour(t, i) || locInsideEdge(t, i, x, y))
                continue;
            const double distance = gmDistanceToSegment2D(locPoint(locCorner(t, i)),
                                                          locPoint(locCorner(t, i + 1)), x, y);
            if (!found || distance < best) {
                found = true;
                best = distance;
                triangle = t;
                edge = i;
            }
        }
}

void tnComputeTriangleWeights(const trianglerec *triangle, double &a, double &b, double &c,
                              double &d) {
    locPlane(triangle, false, a, b, c, d);
}

void tnComputeTriangleScalarPlane(const trianglerec *triangle, double &a, double &b, double &c,
                                  double &d) {
    locPlane(triangle, true, a, b, c, d);
}

vertexrec *trNearestCorner(const trianglerec *triangle, double x, double y) {
    if (!triangle)
        return nullptr;
    vertexrec *nearest = nullptr;
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        vertexrec *v = locCorner(triangle, i);
        const double d = (v->x - x) * (v->x - x) + (v->y - y) * (v->y - y);
        if (!nearest || d < best) {
            nearest = v;
            best = d;
        }
    }
    return nearest;
}

void tnFindNearestVertex(const vertexset &vertices, trianglelist &list, double x, double y,
                         vertexrec *&nearest) {
    trianglerec *triangle = tnGetLastFoundTriangle(list);
    bool notFound = true;
    if (list.head)
        tnWalkToTriangle(list, triangle, x, y, notFound);
    if (!notFound) {
        tnSetLastFoundTriangle(list, triangle);
        nearest = trNearestCorner(triangle, x, y);
        return;
    }
    const vertexrec *found = nearest;
    tnFindNearestVertexLinear(vertices, x, y, found);
    nearest = const_cast<vertexrec *>(found);
}

void tnTurnToBoundaryEdgeIn(trianglerec *&triangle, int &corner) {
    locTurn(triangle, corner, 2, 2);
}

void tnTurnToBoundaryEdgeOut(trianglerec *&triangle, int &corner) {
    locTurn(triangle, corner, 0, 1);
}

int tnSwapDiagonalIfConvex(trianglerec *first, trianglerec *second) {
    const int edge = trEdgeIndexOfNeighbour(first, second);
    if (edge < 0)
        return 1;
    vertexrec *q = locCorner(first, edge);
    vertexrec *r = locCorner(first, edge + 1);
    vertexrec *p = locCorner(first, edge + 2);
    vertexrec *s = locCorner(second, locCornerOf(second, q) + 1);
    const double tol = gmXyTol();
    const double dq = gmSignedDistanceToLine2DWithTol(locPoint(s), locPoint(p), locPoint(q), tol);
    const double dr = gmSignedDistanceToLine2DWithTol(locPoint(s), locPoint(p), locPoint(r), tol);
    if (!((dq > tol && dr < -tol) || (dq < -tol && dr > tol)))
        return 1;
    tnRemoveTriangleAdjacency(first);
    tnRemoveTriangleAdjacency(second);
    // first (q, r, p) becomes (s, r, p); second (r, q, s) becomes (p, q, s).
    trCorner(first, edge) = s;
    trCorner(second, locCornerOf(second, r)) = p;
    tnAddTriangleAdjacency(first);
    tnAddTriangleAdjacency(second);
    return 0;
}

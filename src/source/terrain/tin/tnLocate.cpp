#include "source/terrain/tin/tnLocate.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "shared/view/vwViewTransform.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a vertex lies for a search: in the world, or in the current view.
using locPlacement = Pt3d (*)(const vertexrec *);

Pt3d locPoint(const vertexrec *v) { return Pt3d(v->x, v->y, v->z); }

Pt3d locViewPoint(const vertexrec *v) {
    Pt3d p = locPoint(v);
    vwSetViewBox(p.x, p.y, p.z);
    return p;
}

vertexrec *locCorner(const trianglerec *t, int i) {
    return trCorner(const_cast<trianglerec *>(t), i % 3);
}

// The point is on the inner side of edge i of the triangle.
bool locInsideEdge(const trianglerec *t, int i, double x, double y, locPlacement place = locPoint) {
    return gmInsideOfLine2D(place(locCorner(t, i)), place(locCorner(t, i + 1)),
                            place(locCorner(t, i + 2)), x, y);
}

bool locContains(const trianglerec *t, double x, double y, locPlacement place) {
    return gmPointInTriangle2D(place(t->corner0), place(t->corner1), place(t->corner2), x, y);
}

trianglerec *locFindLinear(const trianglelist &list, double x, double y, bool &notFound,
                           locPlacement place) {
    for (trianglerec *t = list.head; t; t = t->next)
        if (locContains(t, x, y, place)) {
            notFound = false;
            return t;
        }
    notFound = true;
    return nullptr;
}

bool locWalk(const trianglelist &list, trianglerec *&current, double x, double y, bool &notFound,
             locPlacement place) {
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
        while (edge < 3 && locInsideEdge(current, edge, x, y, place))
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
    return locContains(triangle, x, y, locPoint);
}

trianglerec *tnFindTriangleLinear(const trianglelist &list, double x, double y, bool &notFound) {
    return locFindLinear(list, x, y, notFound, locPoint);
}

bool tnWalkToTriangle(const trianglelist &list, trianglerec *&current, double x, double y,
                      bool &notFound) {
    return locWalk(list, current, x, y, notFound, locPoint);
}

trianglerec *tnFindTriangleProjected(const trianglelist &list, double x, double y, bool &notFound) {
    return locFindLinear(list, x, y, notFound, locViewPoint);
}

bool tnWalkToTriangleProjected(const trianglelist &list, trianglerec *&current, double x, double y,
                               bool &notFound) {
    return locWalk(list, current, x, y, notFound, locViewPoint);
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

bool trIsFlat(const trianglerec *triangle) {
    if (!triangle)
        return true;
    const double highest =
        std::max({triangle->corner0->z, triangle->corner1->z, triangle->corner2->z});
    const double lowest =
        std::min({triangle->corner0->z, triangle->corner1->z, triangle->corner2->z});
    return highest - lowest < gmZTol();
}

bool tnPickVertex(const vertexset &vertices, const Pt2i &screen, vertexrec *&vertex) {
    constexpr double kPickPixels = 8;
    vertex = nullptr;
    const double x = vwScreenToWorldX(screen.x);
    const double y = vwScreenToWorldY(screen.y);
    const double halfX = kPickPixels / std::fabs(vwGetScaleX());
    const double halfY = kPickPixels / std::fabs(vwGetScaleY());
    double best = 0;
    for (vertexrec *v = vertices.head; v; v = v->next) {
        const Pt3d p = locViewPoint(v);
        if (std::fabs(p.x - x) > halfX || std::fabs(p.y - y) > halfY)
            continue;
        const double distance = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
        if (!vertex || distance < best) {
            vertex = v;
            best = distance;
        }
    }
    return vertex != nullptr;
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

void tnPickTriangleAtCursor(const vertexset &vertices, trianglelist &list, trianglerec *&triangle,
                            double &x, double &y, bool &notFound) {
    notFound = true;
    Pt3d world;
    if (!list.head || vwIsPointHidden(vwCurrentView().cursor, world))
        return;
    vertexrec *nearest = nullptr;
    tnFindNearestVertex(vertices, list, world.x, world.y, nearest);
    for (const trianglenode *node = nearest ? nearest->triangles : nullptr; node; node = node->next)
        if (tnIsPointInTriangle(node->triangle, world.x, world.y)) {
            triangle = node->triangle;
            x = world.x;
            y = world.y;
            notFound = false;
            return;
        }
}

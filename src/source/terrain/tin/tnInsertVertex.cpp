#include "source/terrain/tin/tnInsertVertex.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/geometry/geoms.h"

#include <cmath>
#include <utility>
#include <vector>

bool tnBreaklineProtection = false;

namespace {

constexpr double kOnEdgeTol = 1e-9;

Pt3d insPoint(const vertexrec *v) { return Pt3d(v->x, v->y, v->z); }

double insDistance(const vertexrec *a, const vertexrec *b) {
    return std::hypot(a->x - b->x, a->y - b->y);
}

int insCornerOf(const trianglerec *t, const vertexrec *v) {
    for (int i = 0; i < 3; ++i)
        if (trCorner(const_cast<trianglerec *>(t), i) == v)
            return i;
    return -1;
}

// Positive for clockwise corners.
double insArea(const vertexrec *a, const vertexrec *b, const vertexrec *c) {
    return -((b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x)) / 2;
}

trianglerec *insNewTriangle(trianglelist &triangles, const trianglerec *from, vertexrec *a,
                            vertexrec *b, vertexrec *c, tinrecord *tin) {
    trianglerec *t = tnNewLinkedTriangle(triangles, tin, a, b, c);
    if (t)
        t->drainage = from->drainage;
    return t;
}

void insReplaceCorner(trianglerec *t, int corner, vertexrec *by) {
    tnRemoveTriangleAdjacency(t);
    trCorner(t, corner) = by;
    tnAddTriangleAdjacency(t);
}

// The directed edges whose far sides the split re-examines, in order.
using insEdges = std::vector<std::pair<vertexrec *, vertexrec *>>;

// Answers the outer edges of the split; none when the vertex is on a corner
// or memory ran out.
bool insSplit(trianglelist &triangles, vertexrec *v, trianglerec *t, tinrecord *tin,
              insEdges &outer) {
    if (trHasCornerAtXY(t, v))
        return true;
    int edge = -1;
    for (int i = 0; i < 3 && edge < 0; ++i)
        if (std::fabs(gmSignedDistanceToLine2DWithTol(insPoint(trCorner(t, i)),
                                                      insPoint(trCorner(t, (i + 1) % 3)),
                                                      insPoint(v), gmXyTol())) <= kOnEdgeTol)
            edge = i;
    const int i = edge < 0 ? 0 : edge;
    vertexrec *a = trCorner(t, i);
    vertexrec *b = trCorner(t, (i + 1) % 3);
    vertexrec *c = trCorner(t, (i + 2) % 3);
    trianglerec *n = edge < 0 ? nullptr : trGetNeighbour(t, edge);
    insReplaceCorner(t, i, v);
    insNewTriangle(triangles, t, a, v, c, tin);
    if (edge < 0) {
        insNewTriangle(triangles, t, a, b, v, tin);
        outer = {{c, a}, {a, b}, {b, c}};
    } else if (n) {
        vertexrec *w = trCorner(n, (insCornerOf(n, a) + 1) % 3);
        insReplaceCorner(n, insCornerOf(n, a), v);
        insNewTriangle(triangles, n, v, a, w, tin);
        outer = {{c, a}, {a, w}, {b, c}, {w, b}};
    } else {
        outer = {{c, a}, {b, c}};
    }
    return false;
}

bool insMaySwap(const trianglerec *t, const trianglerec *n) {
    return !tnBreaklineProtection || t->mark == n->mark;
}

bool insAreaCriterion(const trianglerec *t, const trianglerec *n, vertexrec *p, vertexrec *q,
                      vertexrec *o, vertexrec *x) {
    const auto atLeastOne = [](double r) { return r < 1 ? 1 / r : r; };
    const double e = atLeastOne(trSignedArea(t) / trSignedArea(n));
    if (e < tnGetOptimizationBias())
        return false;
    const double first = insArea(o, p, x), second = insArea(x, q, o);
    if (first <= 0 || second <= 0)
        return false;
    return atLeastOne(first / second) <= e;
}

// The recursion of a swap enters a marked triangle only when forced.
void insReexamine(vertexset &vertices, vertexrec *from, vertexrec *to, bool draw, tinrecord *tin,
                  bool force, bool afterSwap) {
    trianglerec *t = vrFindTriangleWithEdge(from, to);
    trianglerec *beyond = vrFindTriangleWithEdge(to, from);
    if (t && beyond && (!afterSwap || force || beyond->mark == 0)) {
        bool swapped = false;
        tnOptimizeEdge(vertices, t, beyond, swapped, draw, tin, force);
    }
}

} // namespace

bool trHasCornerAtXY(const trianglerec *triangle, const vertexrec *vertex) {
    for (int i = 0; i < 3; ++i) {
        const vertexrec *c = trCorner(const_cast<trianglerec *>(triangle), i);
        if (gmEqualPointsXY(c->x, c->y, vertex->x, vertex->y))
            return true;
    }
    return false;
}

bool vrIsNonClockwiseTurn(const vertexrec *a, const vertexrec *b, const vertexrec *c) {
    const double cross = (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
    if (std::fabs(gmSignedDistanceToLine2DWithTol(insPoint(a), insPoint(b), insPoint(c),
                                                  gmXyTol())) <= kOnEdgeTol)
        return insDistance(a, c) - insDistance(a, b) >= -gmXyTol();
    return cross > 0;
}

bool tnIsInCircumcircle(const trianglerec *triangle, const trianglerec *neighbour, int corner) {
    double cx, cy, r2;
    if (!gmCircumcircle2D(insPoint(triangle->corner0), insPoint(triangle->corner1),
                          insPoint(triangle->corner2), cx, cy, r2))
        return true;
    auto *n = const_cast<trianglerec *>(neighbour);
    const vertexrec *o = trCorner(n, corner);
    const double tol = gmXyTol();
    const double slack = std::sqrt(r2) - std::hypot(o->x - cx, o->y - cy);
    if (std::fabs(slack) > tol)
        return slack > tol;
    const vertexrec *after = trCorner(n, (corner + 1) % 3);
    const vertexrec *before = trCorner(n, (corner + 2) % 3);
    const int edge = trEdgeIndexOfNeighbour(triangle, neighbour);
    const vertexrec *y = trCorner(const_cast<trianglerec *>(triangle), (edge + 2) % 3);
    if (std::fabs(insDistance(o, before) - insDistance(after, y)) >= 10 * tol ||
        std::fabs(insDistance(o, after) - insDistance(before, y)) >= 10 * tol)
        return false;
    if (std::fabs(o->y - cy) <= 10 * tol)
        return false;
    return o->y > cy ? o->x - cx > -10 * tol : o->x - cx < 10 * tol;
}

void tnOptimizeEdge(vertexset &vertices, trianglerec *triangle, trianglerec *neighbour,
                    bool &swapped, bool draw, tinrecord *tin, bool force) {
    if (!neighbour)
        return;
    const int e = trEdgeIndexOfNeighbour(triangle, neighbour);
    if (e < 0)
        return;
    // triangle (q, p, x) and neighbour (p, q, o) share p-q.
    vertexrec *q = trCorner(triangle, e);
    vertexrec *p = trCorner(triangle, (e + 1) % 3);
    vertexrec *x = trCorner(triangle, (e + 2) % 3);
    const int j = insCornerOf(neighbour, p);
    vertexrec *o = trCorner(neighbour, (j + 2) % 3);
    if (!insMaySwap(triangle, neighbour))
        return;
    const bool swap = tnGetTriangleOptimizationType() == 1
                          ? tnIsInCircumcircle(triangle, neighbour, (j + 2) % 3)
                          : insAreaCriterion(triangle, neighbour, p, q, o, x);
    if (!swap)
        return;
    swapped = true;
    insReplaceCorner(triangle, e, o);
    insReplaceCorner(neighbour, j, x);
    insReexamine(vertices, o, p, draw, tin, force, true);
    insReexamine(vertices, q, o, draw, tin, force, true);
}

bool tnInsertVertexInTriangle(vertexset &, trianglelist &triangles, vertexrec *vertex,
                              trianglerec *triangle, bool, tinrecord *tin) {
    insEdges outer;
    return insSplit(triangles, vertex, triangle, tin, outer);
}

bool tnInsertVertexAndOptimize(vertexset &vertices, trianglelist &triangles, vertexrec *vertex,
                               trianglerec *triangle, bool draw, tinrecord *tin) {
    insEdges outer;
    if (insSplit(triangles, vertex, triangle, tin, outer))
        return true;
    for (const auto &[from, to] : outer)
        insReexamine(vertices, from, to, draw, tin, false, false);
    return false;
}

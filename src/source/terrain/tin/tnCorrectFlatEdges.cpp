#include "source/terrain/tin/tnCorrectFlatEdges.h"

#include "source/Hydrology/flTinDrainage.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/tin/bkBreaklines.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrNeighbourRings.h"
#include "zylng/geometry/geoms.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kFlatEdgePasses = 10;

double cfDistance(const vertexrec *a, const vertexrec *b) {
    return std::hypot(a->x - b->x, a->y - b->y);
}

vrFlatEdgeEnd cfClassifyEnd(vertexrec *end, const vertexrec *other) {
    vrFlatEdgeEnd result;
    bool closed = false;
    const std::vector<vrNeighbourRing> rings = vrCollectNeighbourRings(end, closed);
    if (rings.size() != 1 || !rings.front().closed)
        return result;
    bool higher = false, lower = false;
    for (vertexrec *n : rings.front().vertices) {
        if (n == other)
            continue;
        if (n->z > end->z) {
            higher = true;
            if (!result.lowestHigher || n->z < result.lowestHigher->z)
                result.lowestHigher = n;
        } else if (n->z < end->z) {
            lower = true;
            if (!result.highestLower || n->z > result.highestLower->z)
                result.highestLower = n;
        }
    }
    result.kind = higher && !lower ? 1 : lower && !higher ? 2 : 3;
    if (result.lowestHigher)
        result.higherDistance = cfDistance(end, result.lowestHigher);
    if (result.highestLower)
        result.lowerDistance = cfDistance(end, result.highestLower);
    return result;
}

// Puts `top` and `bottom` on the straight slope from the lowest higher
// neighbour of `top` down to the highest lower neighbour of `bottom`.
void cfPutOnSlope(vertexrec *top, const vrFlatEdgeEnd &topEnd, vertexrec *bottom,
                  const vrFlatEdgeEnd &bottomEnd) {
    const vertexrec *high = topEnd.lowestHigher;
    const vertexrec *low = bottomEnd.highestLower;
    if (!high || !low)
        return;
    const double span = topEnd.higherDistance + cfDistance(top, bottom) + bottomEnd.lowerDistance;
    if (span <= 0)
        return;
    const double drop = high->z - low->z;
    top->z = high->z - drop * topEnd.higherDistance / span;
    bottom->z = low->z + drop * bottomEnd.lowerDistance / span;
}

// The corner of the triangle that is neither a nor b.
vertexrec *cfThirdCorner(trianglerec *t, const vertexrec *a, const vertexrec *b) {
    for (int i = 0; i < 3; ++i)
        if (trCorner(t, i) != a && trCorner(t, i) != b)
            return trCorner(t, i);
    return nullptr;
}

bool cfSplitPeaks(vertexrec *a, vertexrec *b) {
    tinrecord *tin = tnGetActiveTin();
    trianglerec *left = vrFindTriangleWithEdge(a, b);
    trianglerec *right = vrFindTriangleWithEdge(b, a);
    if (!tin || !left || !right)
        return false;
    const int before = tin->vertices.count;
    bkBreakline across = {cfThirdCorner(left, a, b), cfThirdCorner(right, a, b)};
    bkProcessBreaklineBySubdividing(*tin, across);
    return tin->vertices.count != before;
}

} // namespace

void vrClassifyFlatEdge(vertexrec *a, vertexrec *b, vrFlatEdgeEnd &endA, vrFlatEdgeEnd &endB) {
    endA = cfClassifyEnd(a, b);
    endB = cfClassifyEnd(b, a);
}

bool vrAdjustFlatEdge(vertexrec *a, vertexrec *b) {
    vrFlatEdgeEnd endA, endB;
    vrClassifyFlatEdge(a, b, endA, endB);
    const int kA = endA.kind, kB = endB.kind;
    if (kA == 2 && kB == 2)
        return cfSplitPeaks(a, b);
    if ((kA == 0) != (kB == 0) && (kA == 1 || kA == 2 || kB == 1 || kB == 2)) {
        vertexrec *boundary = kA == 0 ? a : b;
        const vrFlatEdgeEnd &inner = kA == 0 ? endB : endA;
        const vertexrec *innerVertex = kA == 0 ? b : a;
        const double along = cfDistance(a, b);
        if (inner.kind == 2 && inner.highestLower && inner.lowerDistance > 0)
            boundary->z += (innerVertex->z - inner.highestLower->z) * along / inner.lowerDistance;
        else if (inner.kind == 1 && inner.lowestHigher && inner.higherDistance > 0)
            boundary->z -= (inner.lowestHigher->z - innerVertex->z) * along / inner.higherDistance;
        return true;
    }
    if ((kA == 1 || kA == 3) && (kB == 2 || kB == 3))
        cfPutOnSlope(a, endA, b, endB);
    else if (((kA == 2 || kA == 3) && kB == 1) || (kA == 2 && kB == 3))
        cfPutOnSlope(b, endB, a, endA);
    return false;
}

void vrInsertVertexOnEdge(vertexrec *a, vertexrec *b) {
    tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return;
    bool found = false;
    Pt3d best;
    double largest = -1;
    for (int k = 1; k <= 4; ++k) {
        const double s = k / 5.0;
        const double x = a->x + s * (b->x - a->x), y = a->y + s * (b->y - a->y);
        bool outside = false;
        const double surface =
            inComputeGradientAtPoint(tin->triangles, tin->vertices, x, y, outside);
        if (outside)
            continue;
        const double difference = std::fabs(surface - (a->z + s * (b->z - a->z)));
        if (difference > largest) {
            largest = difference;
            best = Pt3d(x, y, surface);
            found = true;
        }
    }
    if (!found)
        return;
    vertexrec *vertex = nullptr;
    vrNewVertex(tin->vertices, vertex, tin, false, &best);
    if (!vertex)
        return;
    vertex->activeValue = best.z;
    bool notFound = false;
    trianglerec *triangle = tnFindTriangleLinear(tin->triangles, best.x, best.y, notFound);
    if (triangle)
        tnInsertVertexAndOptimize(tin->vertices, tin->triangles, vertex, triangle, true, tin);
    inComputeQuadraticAtPoint(tin->vertices, vertex, 1);
}

int tnCorrectFlatEdges() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return 0;
    int passes = 0;
    bool changed = true;
    while (changed && passes < kFlatEdgePasses) {
        ++passes;
        changed = false;
        std::vector<trianglerec *> triangles;
        for (trianglerec *t = tin->triangles.head; t; t = t->next)
            triangles.push_back(t);
        for (trianglerec *t : triangles)
            for (int edge = 0; edge < 3; ++edge) {
                trianglerec *neighbour = trGetNeighbour(t, edge);
                vertexrec *a = trCorner(t, edge);
                vertexrec *b = trCorner(t, (edge + 1) % 3);
                if (!neighbour || std::fabs(a->z - b->z) > gmZTol())
                    continue;
                if (flClassifyEdge(neighbour, t, a, 0, 0) ||
                    flClassifyEdge(neighbour, t, a, 1, 0)) {
                    changed = vrAdjustFlatEdge(a, b) || changed;
                } else if (flClassifyEdge(neighbour, t, a, 0, 1) ||
                           flClassifyEdge(neighbour, t, a, 1, 1)) {
                    vrInsertVertexOnEdge(a, b);
                    changed = true;
                }
            }
    }
    return passes;
}

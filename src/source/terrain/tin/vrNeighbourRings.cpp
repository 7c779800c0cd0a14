#include "source/terrain/tin/vrNeighbourRings.h"

#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnOptimizeTriangulation.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/geometry/gmTriangle.h"

namespace {

constexpr double kRingEarTolerance = 1e-9;

Pt3d ringPoint(const vertexrec *v) { return Pt3d(v->x, v->y, v->z); }

int ringCornerOf(const trianglerec *t, const vertexrec *v) {
    for (int i = 0; i < 3; ++i)
        if (trCorner(const_cast<trianglerec *>(t), i) == v)
            return i;
    return -1;
}

vertexrec *ringCornerAfter(trianglerec *t, const vertexrec *v) {
    return trCorner(t, (ringCornerOf(t, v) + 1) % 3);
}

vertexrec *ringCornerBefore(trianglerec *t, const vertexrec *v) {
    return trCorner(t, (ringCornerOf(t, v) + 2) % 3);
}

// The new triangle, attached, into the list and the ones made so far.
bool ringMakeTriangle(trianglelist &triangles, std::vector<trianglerec *> *made, vertexrec *a,
                      vertexrec *b, vertexrec *c, tinrecord *owner) {
    trianglerec *t = tnNewLinkedTriangle(triangles, owner, a, b, c);
    if (!t)
        return false;
    if (made)
        made->push_back(t);
    return true;
}

void ringOptimize(const std::vector<trianglerec *> &made, vertexset &vertices, tinrecord *owner) {
    bool aborted = false;
    tnOptimizeTriangles(made, vertices, false, aborted, owner);
}

} // namespace

std::vector<vrNeighbourRing> vrCollectNeighbourRings(vertexrec *vertex, bool &closed) {
    std::vector<vrNeighbourRing> rings;
    closed = false;
    for (trianglenode *n = vertex->triangles; n; n = n->next)
        n->triangle->mark = 0;
    for (;;) {
        trianglerec *start = nullptr;
        for (trianglenode *n = vertex->triangles; n && !start; n = n->next)
            if (n->triangle->mark == 0)
                start = n->triangle;
        if (!start)
            break;
        // Counter-clockwise to the end of the fan, or round to the start.
        trianglerec *last = start;
        closed = false;
        for (;;) {
            trianglerec *next = trNeighbourAfterVertex(last, vertex);
            if (!next)
                break;
            if (next == start) {
                closed = true;
                break;
            }
            last = next;
        }
        // Then clockwise, collecting the corner after the vertex.
        vrNeighbourRing ring;
        ring.closed = closed;
        trianglerec *t = last;
        for (;;) {
            t->mark = 1;
            ring.vertices.push_back(ringCornerAfter(t, vertex));
            trianglerec *next = trNeighbourBeforeVertex(t, vertex);
            if (!next) {
                ring.vertices.push_back(ringCornerBefore(t, vertex));
                break;
            }
            if (next == last || next->mark)
                break;
            t = next;
        }
        rings.insert(rings.begin(), std::move(ring));
    }
    return rings;
}

bool vrRingEarIsEmpty(const std::vector<vertexrec *> &ring, std::size_t a) {
    const std::size_t n = ring.size();
    if (n < 4)
        return true;
    const std::size_t b = (a + 1) % n, c = (a + 2) % n;
    const Pt3d pa = ringPoint(ring[a]), pb = ringPoint(ring[b]), pc = ringPoint(ring[c]);
    for (std::size_t i = 0; i < n; ++i) {
        if (i == a || i == b || i == c)
            continue;
        if (gmInsideTriangleWithTol(pa, pb, pc, ring[i]->x, ring[i]->y, kRingEarTolerance))
            return false;
    }
    return true;
}

void vrTriangulateRing(std::vector<vertexrec *> &ring, trianglelist &triangles,
                       std::vector<trianglerec *> *made, tinrecord *owner) {
    if (ring.size() < 3)
        return;
    std::vector<vertexrec *> cycle = ring;
    std::vector<vertexrec *> clipped;
    std::size_t a = 0;
    // Corners tested since the last ear; a whole round of them ends it.
    std::size_t withoutEar = 0;
    while (cycle.size() > 2 && withoutEar < cycle.size()) {
        const std::size_t b = (a + 1) % cycle.size(), c = (a + 2) % cycle.size();
        if (vrIsNonClockwiseTurn(cycle[a], cycle[b], cycle[c]) || !vrRingEarIsEmpty(cycle, a)) {
            a = b;
            ++withoutEar;
            continue;
        }
        if (!ringMakeTriangle(triangles, made, cycle[a], cycle[b], cycle[c], owner))
            break;
        clipped.push_back(cycle[b]);
        cycle.erase(cycle.begin() + static_cast<std::ptrdiff_t>(b));
        if (b < a)
            --a;
        withoutEar = 0;
    }
    cycle.insert(cycle.end(), clipped.begin(), clipped.end());
    ring = std::move(cycle);
}

void tnFillClosedRing(vrNeighbourRing &ring, vertexset &vertices, trianglelist &triangles,
                      tinrecord *owner) {
    std::vector<trianglerec *> made;
    vrTriangulateRing(ring.vertices, triangles, &made, owner);
    ringOptimize(made, vertices, owner);
}

void tnFillOpenChains(std::vector<vrNeighbourRing> &rings, vertexset &vertices,
                      trianglelist &triangles, tinrecord *owner) {
    for (vrNeighbourRing &ring : rings) {
        std::vector<vertexrec *> &chain = ring.vertices;
        std::vector<trianglerec *> made;
        bool cutInPass = true;
        while (cutInPass && chain.size() > 2) {
            cutInPass = false;
            // A pass from the chain's start; its last corner never starts an
            // ear, since the chain does not close.
            for (std::size_t a = 0; a + 2 < chain.size();) {
                if (vrIsNonClockwiseTurn(chain[a], chain[a + 1], chain[a + 2]) ||
                    !vrRingEarIsEmpty(chain, a)) {
                    ++a;
                    continue;
                }
                if (!ringMakeTriangle(triangles, &made, chain[a], chain[a + 1], chain[a + 2],
                                      owner))
                    break;
                chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(a + 1));
                cutInPass = true;
            }
        }
        ringOptimize(made, vertices, owner);
    }
}

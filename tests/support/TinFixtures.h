#pragma once

#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace yvd_test {

// Vertices in the given order (the first ends up at the tail) and triangles
// by 0-based vertex index, attached to their corners.
inline std::vector<vertexrec *> AddTinVertices(tinrecord &tin, const std::vector<Pt3d> &points) {
    std::vector<vertexrec *> made;
    for (const Pt3d &p : points) {
        vertexrec *v = nullptr;
        vrNewVertex(tin.vertices, v, &tin, false, &p);
        made.push_back(v);
    }
    return made;
}

inline std::vector<trianglerec *> AddTinTriangles(tinrecord &tin,
                                                  const std::vector<vertexrec *> &vertices,
                                                  const std::vector<std::array<int, 3>> &corners) {
    std::vector<trianglerec *> made;
    for (const auto &c : corners) {
        made.push_back(tnNewLinkedTriangle(tin.triangles, &tin, vertices[c[0]], vertices[c[1]],
                                           vertices[c[2]]));
    }
    return made;
}

// An n x n lattice of unit spacing with heights z(i, j) at (i, j), two
// clockwise triangles per cell; vertex (i, j) is the result's [i * n + j].
// The active values are the heights.
inline std::vector<vertexrec *> AddTinLattice(tinrecord &tin, int n,
                                              const std::function<double(int, int)> &z) {
    std::vector<Pt3d> points;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            points.emplace_back(i, j, z(i, j));
    const std::vector<vertexrec *> lattice = AddTinVertices(tin, points);
    std::vector<std::array<int, 3>> corners;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            const int a = i * n + j, b = i * n + j + 1, c = (i + 1) * n + j + 1,
                      d = (i + 1) * n + j;
            corners.push_back({a, b, c});
            corners.push_back({a, c, d});
        }
    AddTinTriangles(tin, lattice, corners);
    vrCopyElevationsToActiveValues(tin.vertices);
    return lattice;
}

// Frees every triangle and vertex of the TIN.
inline void ClearTin(tinrecord &tin) {
    vrClearTriangleLinks(tin.vertices);
    trDeleteAllTriangles(tin.triangles);
    vrClearVertices(tin.vertices, &tin);
}

namespace tin_detail {

inline double Cross(const vertexrec *a, const vertexrec *b, const vertexrec *c) {
    return (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
}

// Some edge of the clockwise triangle s has every corner of t on its outer
// side or on its line, so their interiors are disjoint (for triangles the
// edges of both give every separating direction).
inline bool SeparatedByEdgeOf(const trianglerec *s, const trianglerec *t) {
    const vertexrec *sc[3] = {s->corner0, s->corner1, s->corner2};
    const vertexrec *tc[3] = {t->corner0, t->corner1, t->corner2};
    for (int e = 0; e < 3; ++e) {
        const vertexrec *a = sc[e], *b = sc[(e + 1) % 3];
        if (Cross(a, b, tc[0]) >= 0 && Cross(a, b, tc[1]) >= 0 && Cross(a, b, tc[2]) >= 0)
            return true;
    }
    return false;
}

} // namespace tin_detail

// The structural invariants of a TIN: every vertex's attachment list holds
// exactly the triangles that name it, neighbours are symmetric, every
// triangle is clockwise and no two triangles overlap.
inline void ExpectTinInvariants(const tinrecord &tin) {
    using namespace tin_detail;
    std::vector<trianglerec *> triangles;
    for (trianglerec *t = tin.triangles.head; t; t = t->next)
        triangles.push_back(t);
    for (const vertexrec *v = tin.vertices.head; v; v = v->next) {
        std::vector<trianglerec *> attached;
        for (const trianglenode *n = v->triangles; n; n = n->next)
            attached.push_back(n->triangle);
        std::vector<trianglerec *> naming;
        for (trianglerec *t : triangles)
            if (t->corner0 == v || t->corner1 == v || t->corner2 == v)
                naming.push_back(t);
        std::sort(attached.begin(), attached.end());
        std::sort(naming.begin(), naming.end());
        EXPECT_EQ(attached, naming) << "attachment list of vertex " << v->id;
    }
    for (trianglerec *t : triangles) {
        EXPECT_GT(trSignedArea(t), 0) << "triangle " << t->id << " is not clockwise";
        for (int edge = 0; edge < 3; ++edge) {
            if (trianglerec *n = trGetNeighbour(t, edge)) {
                EXPECT_GE(trEdgeIndexOfNeighbour(n, t), 0) << "asymmetric neighbours";
            }
        }
    }
    for (std::size_t i = 0; i < triangles.size(); ++i)
        for (std::size_t j = i + 1; j < triangles.size(); ++j) {
            const trianglerec *s = triangles[i], *t = triangles[j];
            const bool overlap = !SeparatedByEdgeOf(s, t) && !SeparatedByEdgeOf(t, s);
            EXPECT_FALSE(overlap) << "triangles " << s->id << " and " << t->id << " overlap";
        }
}

} // namespace yvd_test

#pragma once

#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
        trianglerec *t = nullptr;
        trNewTriangle(tin.triangles, t, &tin);
        t->corner0 = vertices[c[0]];
        t->corner1 = vertices[c[1]];
        t->corner2 = vertices[c[2]];
        tnAddTriangleAdjacency(t);
        made.push_back(t);
    }
    return made;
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

// The open segments ab and cd cross at a point inside both.
inline bool ProperlyCross(const vertexrec *a, const vertexrec *b, const vertexrec *c,
                          const vertexrec *d) {
    const double d1 = Cross(a, b, c), d2 = Cross(a, b, d);
    const double d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The point lies strictly inside the clockwise triangle.
inline bool StrictlyInside(const trianglerec *t, double x, double y) {
    vertexrec p{};
    p.x = x;
    p.y = y;
    return Cross(t->corner0, t->corner1, &p) < 0 && Cross(t->corner1, t->corner2, &p) < 0 &&
           Cross(t->corner2, t->corner0, &p) < 0;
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
            bool overlap = false;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    overlap = overlap ||
                              ProperlyCross(trCorner(const_cast<trianglerec *>(s), a),
                                            trCorner(const_cast<trianglerec *>(s), (a + 1) % 3),
                                            trCorner(const_cast<trianglerec *>(t), b),
                                            trCorner(const_cast<trianglerec *>(t), (b + 1) % 3));
            const Pt3d cs = trGetCentroid(s), ct = trGetCentroid(t);
            overlap = overlap || StrictlyInside(s, ct.x, ct.y) || StrictlyInside(t, cs.x, cs.y);
            EXPECT_FALSE(overlap) << "triangles " << s->id << " and " << t->id << " overlap";
        }
}

} // namespace yvd_test

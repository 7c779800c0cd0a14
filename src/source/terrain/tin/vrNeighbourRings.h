#pragma once

#include <vector>

struct tinrecord;
struct trianglelist;
struct trianglerec;
struct vertexrec;
struct vertexset;

// The neighbours of a vertex taken around it clockwise: one closed ring for
// a vertex inside the triangulation, one open chain per fan of triangles on
// the boundary, from one boundary neighbour to the other.
struct vrNeighbourRing {
    std::vector<vertexrec *> vertices;
    bool closed = false;
};

// The rings of the vertex, the newest fan first; `closed` tells whether the
// last fan examined closed. Every triangle of the vertex ends marked 1.
std::vector<vrNeighbourRing> vrCollectNeighbourRings(vertexrec *vertex, bool &closed);

// Ear clipping of a closed ring into the triangle list, each triangle
// attached to its corners and added to `made` when given. Ends when no corner of what is left
// passes the tests all the way round, leaving that part unfilled. The ring keeps all its vertices:
// those left first, then the clipped ones in clipping order.
void vrTriangulateRing(std::vector<vertexrec *> &ring, trianglelist &triangles,
                       std::vector<trianglerec *> *made, tinrecord *owner);
// No other vertex of the ring lies inside or on the triangle of the corner
// at `a` and its two successors (within 1e-9); true for rings of fewer than
// four vertices.
bool vrRingEarIsEmpty(const std::vector<vertexrec *> &ring, std::size_t a);

// Fill the hole that a deleted vertex left from its rings: the closed ring
// by ear clipping, the open chains by cutting the clockwise ears along them
// (a boundary notch may stay). The new triangles go to the head of the TIN's
// triangles and are optimised there.
void tnFillClosedRing(vrNeighbourRing &ring, vertexset &vertices, trianglelist &triangles,
                      tinrecord *owner);
void tnFillOpenChains(std::vector<vrNeighbourRing> &rings, vertexset &vertices,
                      trianglelist &triangles, tinrecord *owner);

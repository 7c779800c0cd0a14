#pragma once

#include <unordered_map>

struct trianglerec;
struct tinrecord;
struct vertexrec;

// Second half of TIN > Triangles > Remove Flat Triangles: the flat
// triangles of the active TIN are refined towards the inverse-distance
// surface through its vertices (all locked as its data points), a vertex
// at a time at the worst point of the worst triangle, until no flat
// triangle departs from the surface by the z tolerance; then the flat edges
// are corrected. The interpolation settings are restored afterwards.
void tnRefineFlatTriangles();

// Where a candidate triangle departs furthest from the surface: 0 when it
// has nothing to refine; the edge index of the point (-1 inside).
struct trDeviationRecord {
    double maxDeviation = 0;
    double x = 0, y = 0, z = 0;
    int edge = -1;
};

// The refinement's records. The triangles with a record (the candidates
// and what was cut from them) stand at the front of the TIN's triangle list
// in descending order of deviation, so the head is the worst.
struct tnRefinementState {
    tinrecord &tin;
    std::unordered_map<const trianglerec *, trDeviationRecord> records;
    trianglerec *tail = nullptr;
    bool HasRecord(const trianglerec *t) const { return records.count(t) != 0; }
};

// Samples the triangle against the surface at the 12 points of its
// quarter lattice without its corners. A sliver along the boundary records
// only points on its boundary edge and counts 1 % worse.
void trComputeDeviation(const trianglerec *triangle, double &maxDeviation, double &x, double &y,
                        double &z, int &edge);
// The boundary edge is at least 0.97 of the other two edges together.
bool trIsBoundarySliver(const trianglerec *triangle, int edge);
void trUpdateDeviation(trianglerec *triangle, tnRefinementState &state);
void trResortByDeviation(trianglerec *triangle, tnRefinementState &state);
void tnRefineAtWorstTriangle(tnRefinementState &state);
void tnSplitForRefinement(vertexrec *vertex, trianglerec *triangle, int edge,
                          tnRefinementState &state);
// Swaps the diagonal of the pair when the neighbour's far corner lies in
// the triangle's circumcircle, then re-examines the two edges the swap
// brought in.
void tnOptimizeForRefinement(trianglerec *triangle, trianglerec *neighbour, bool &swapped,
                             tnRefinementState &state);

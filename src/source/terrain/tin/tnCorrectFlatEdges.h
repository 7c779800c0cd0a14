#pragma once

struct vertexrec;

// The end of the remaining flat edges of the active TIN that the drainage
// edge test marks: level edges between a pit and a peak are put on one
// straight slope, peaks on both ends are split by a breakline across them,
// boundary ends follow the slope of the other end, and level ridge edges
// get a vertex on the smooth surface. Up to 10 passes, ending after one
// without change; answers the number of passes.
int tnCorrectFlatEdges();

// How one end of a flat edge lies among its other neighbours.
struct vrFlatEdgeEnd {
    // 0 on the boundary, 1 pit, 2 peak, 3 otherwise.
    int kind = 0;
    vertexrec *lowestHigher = nullptr;
    double higherDistance = 0;
    vertexrec *highestLower = nullptr;
    double lowerDistance = 0;
};
// Classifies both ends of the edge a-b, each without the other end.
void vrClassifyFlatEdge(vertexrec *a, vertexrec *b, vrFlatEdgeEnd &endA, vrFlatEdgeEnd &endB);
// Adjusts the flat edge by the kinds of its ends; true when the TIN changed
// in a way that needs another pass.
bool vrAdjustFlatEdge(vertexrec *a, vertexrec *b);
// Puts a vertex where the smooth surface departs furthest from the edge
// a-b (of its points at 1/5 to 4/5 of the way), with the surface's height.
void vrInsertVertexOnEdge(vertexrec *a, vertexrec *b);

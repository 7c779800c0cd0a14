#pragma once

#include "source/terrain/tin/vertexset.h"

#include <cstdint>
#include <memory>
#include <vector>

// One triangle of a TIN: its corners clockwise seen from above once
// oriented, and its entries in the corners' attached-triangle lists.
// Neighbours are found through those lists; none are stored.
struct trianglerec {
    trianglerec *next;
    trianglerec *prev;
    vertexrec *corner0;
    vertexrec *corner1;
    vertexrec *corner2;
    trianglenode attach0;
    trianglenode attach1;
    trianglenode attach2;
    std::int32_t id;
    std::int32_t mark;
    std::int32_t normalIndex;
    void *drainage;
};

// The triangles of a TIN, newest first. A search's last found triangle is
// kept with the generation it was found in; every deletion starts a new
// generation, so a hint to a freed triangle is never followed.
struct trianglelist {
    std::int32_t count = 0;
    trianglerec *head = nullptr;
    std::shared_ptr<RecordPool<trianglerec>> pool;
    std::vector<std::shared_ptr<RecordPool<trianglerec>>> adoptedPools;
    trianglerec *lastFound = nullptr;
    std::uint64_t lastFoundGeneration = 0;
    std::uint64_t generation = 0;
};

// Corner i of the triangle (0 to 2) and its attachment node.
vertexrec *&trCorner(trianglerec *triangle, int i);
trianglenode &trAttachment(trianglerec *triangle, int i);

// Positive for clockwise corners: minus half the cross product of
// (corner1 - corner0) and (corner2 - corner0) in x and y.
double trSignedArea(const trianglerec *triangle);

void trInitTriangleList(trianglelist &list);
// A cleared triangle at the head with id count (then count grows) and
// normal code -1; null after a report when memory runs out.
void trNewTriangle(trianglelist &list, trianglerec *&triangle, tinrecord *owner);
// Frees a triangle already detached from its corners.
void trDeleteTriangle(trianglelist &list, trianglerec *&triangle);
void trDeleteAllTriangles(trianglelist &list);
void trAppendTriangleList(trianglelist &target, trianglelist &source);
// With `each`, flips every counter-clockwise triangle; without, flips all
// triangles when the head one is counter-clockwise.
void trOrientTriangles(trianglelist &list, bool each);
int trAssignUniqueTriangleIds(trianglelist &list);
// Copies with corners looked up by the source corners' ids, oriented by the
// head, attached to their corners. False when memory runs out.
bool trCopyTriangles(trianglelist &target, const trianglelist &source,
                     const std::vector<vertexrec *> &verticesById);
Pt3d trGetCentroid(const trianglerec *triangle);

// The search hint of the list, or null when it was cleared or is stale.
trianglerec *tnGetLastFoundTriangle(const trianglelist &list);
void tnSetLastFoundTriangle(trianglelist &list, trianglerec *triangle);
void tnClearLastFoundTriangle(trianglelist &list);

#pragma once

#include "shared/datasets/FunctionList.h"
#include "zylng/geometry/Pt.h"

#include <cstdint>

// One vertex of a TIN or scatter set. Its id (from 1) is the position of its
// value in every time step.
struct vertexrec {
    double x = 0;
    double y = 0;
    double z = 0;
    int id = 0;
    float value = 0;
    Pt3d vector;
    vertexrec *next = nullptr;
};

// The vertices of a TIN or scatter set, newest first, with the object's
// scalar and vector datasets. Copies are member-wise: a copy shares the
// datasets of the record it was copied from, and destroying it frees
// nothing.
struct vertexset {
    unsigned char flags[4] = {};
    // Belong to the owning object.
    void *owners[4] = {};
    FunctionList scalars;
    FunctionList vectors;
    std::int32_t count = 0;
    // A second count that belongs to the owning object.
    std::int32_t ownerCount = 0;
    vertexrec *head = nullptr;
};

// Each vertex takes its value (or vector) of the active step of the list's
// active dataset, or the list's override values when set; nothing changes
// when there is none or the read fails.
void vrLoadActiveScalarValues(vertexset &vertices);
void vrLoadActiveVectorValues(vertexset &vertices);

// The first point of the set nearest to (x, y) in plan (a later one only when
// strictly nearer); `nearest` stays as it was when there are no points.
void tnFindNearestVertexLinear(const vertexset &vertices, double x, double y,
                               const vertexrec *&nearest);

#pragma once

#include "shared/datasets/FunctionList.h"

#include <cstdint>

// One vertex of a TIN or scatter set.
struct vertexrec {
    double x = 0;
    double y = 0;
    double z = 0;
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

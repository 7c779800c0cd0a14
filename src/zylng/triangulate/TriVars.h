#pragma once
// The state of one run of the Delaunay engine (triangulate.cpp): its block
// pools of triangle and vertex records, the dummy triangle, the constants of
// the exact predicates (triPredicates.h) and the pivot seed of its sorts.
#include <cstdint>

namespace zyl {

// Fixed-size items cut from a chain of blocks; released items go on a stack.
struct Tpool {
    void *firstBlock = nullptr;
    void *currentBlock = nullptr;
    char *nextFresh = nullptr;
    void *freeList = nullptr;
    void *walkBlock = nullptr;
    char *walkItem = nullptr;
    std::int32_t alignBytes = 0;
    std::int32_t itemBytes = 0;
    std::int32_t itemsPerBlock = 0;
    std::int32_t itemsFirstBlock = 0;
    std::int32_t liveItems = 0;
    std::int32_t cutItems = 0;
    std::int32_t freshLeft = 0;
    std::int32_t walkLeft = 0;
};

// x, y, the caller's identifier and the mark (1-based reading position at
// hand-over); 28 bytes of data in a 32-byte item.
struct TriVertex {
    double x;
    double y;
    double id;
    std::int32_t mark;
};

// Links 0 to 2 lead across the edge opposite vertex slot k, with the
// neighbour's orientation in their two low bits; slots 3 to 5 hold vertices.
struct TriRecord {
    std::uintptr_t link[3];
    TriVertex *vertex[3];
};

struct TriVars {
    Tpool triangles;
    Tpool vertices;
    TriRecord *dummyTri = nullptr;
    void *dummyBlock = nullptr;
    std::int32_t numPoints = 0;
    std::int32_t markIndex = 6;
    double resultBound = 0;
    double orientBoundA = 0;
    double orientBoundB = 0;
    double orientBoundC = 0;
    double circleBoundA = 0;
    double circleBoundB = 0;
    double circleBoundC = 0;
    double splitter = 0;
    // The pivot generator's seed: per run, starting at 1, so that runs repeat
    // exactly and runs on two threads share nothing.
    std::uint32_t seed = 1;
};

} // namespace zyl

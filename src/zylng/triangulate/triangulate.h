#pragma once
// The Delaunay triangulation engine: Guibas and Stolfi's divide and conquer
// with Dwyer's alternating cuts over a triangle-based mesh wrapped in ghost
// triangles, every decision taken by the exact predicates (triPredicates.h).
// Reads the points through a TrTriangulator and hands every triangle back.
#include "zylng/triangulate/TrTriangulator.h"
#include "zylng/triangulate/TriVars.h"

namespace zyl {

// True after every normal end, also when nothing could be triangulated
// (fewer than three points, fewer than two distinct ones, all collinear);
// false when an exception stopped the run or memory ran out at set-up.
bool trTriangulateIt(TrTriangulator &a_triangulator);

// The steps of a run, open to its tests.
bool triPoolInit(Tpool &a_pool, int a_itemBytes, int a_itemsPerBlock, int a_itemsFirstBlock,
                 int a_alignment);
void *triPoolAlloc(Tpool &a_pool);
void triPoolRelease(Tpool &a_pool);
bool triDummyInit(int a_triangleBytes, TriVars &a_vars);
bool triDivConqDelaunay(TriVars &a_vars);
// (seed * 1366 + 150889) mod 714025, scaled to 0 .. a_n - 1; 0 for a_n 0.
unsigned triRandom(unsigned a_n, TriVars &a_vars);

} // namespace zyl

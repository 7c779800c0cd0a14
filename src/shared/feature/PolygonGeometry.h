#pragma once
// Polygons as point loops: loop points, point in polygon with its caches,
// areas, extents and label locations.
#include "shared/feature/fline.h"

#include <vector>

// One loop, every point once, the first not repeated at the end.
struct LoopPoints {
    int count = 0;
    std::vector<fpointrec *> records;
    std::vector<Pt3d> locations;
};

struct PolygonLoops {
    LoopPoints outer;
    int innercount = 0;
    std::vector<LoopPoints> inner;
};

enum {
    FE_PIP_LOAD = 0x1,
    FE_PIP_TEST = 0x2,
    FE_PIP_RELEASE = 0x4,
    FE_PIP_SELECTED_ONLY = 0x8,
};

// Inside or on the outer loop and strictly inside none of the inner loops (a
// point on a hole's boundary belongs to the polygon).
bool feLoopsHoldPoint(const PolygonLoops &a_loops, double a_x, double a_y);

// The absolute outer area less the holes'; geographic coordinates are
// measured in the zone system of the outer loop's first point.
double fePolyArea(const fpolyrec *a_poly);
void feComputePolyLabelLocations(fpolyrec *a_first);
// 1 inside, 0 on the boundary, -1 outside the cached polygon; a point on a
// boundary of a polygon with holes reports 1. Flags FE_PIP_*; UI thread only.
int feIsPointInPoly(const Pt3d *a_point, const fpolyrec *a_poly, int a_flags);
// The first polygon after the universal one that holds the point. Flags
// FE_PIP_*; a null coverage is the active one.
fpolyrec *feFindPolyContainingPoint(const Pt3d &a_point, int a_flags, zyl::coveragerec *a_coverage,
                                    bool a_countBoundary);

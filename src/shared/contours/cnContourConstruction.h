#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <functional>

struct ContourListRec;
struct tinrecord;
namespace zyl::dem {
class demrecord;
}

// Line contours of a TIN's active dataset or a DEM's elevations, cut
// triangle by triangle at the levels of the list (made from the current
// contour options) and kept as loose segments per level. They are joined
// into loops only when automatic labels need them.

// Adds the segments where the list's levels cut one triangle; a triangle
// whose values span less than the contour tolerance adds none.
void cnContourTriangle(const Pt3d positions[3], const double values[3], ContourListRec *list);
// Hands over the same segments, with the index of their level, instead.
void cnForEachTriangleSegment(const Pt3d positions[3], const double values[3],
                              const ContourListRec &list,
                              const std::function<void(int, const Pt3d &, const Pt3d &)> &visit);
// Contours every triangle of the TIN into its list, with progress above 1000
// triangles. With `activity` (by vertex id - 1), triangles with an inactive
// vertex whose value is 0 or -9999 are left out. Escape sets `abort` and
// frees the list.
void cnContourTin(tinrecord &tin, bool &abort, const std::uint8_t *activity = nullptr);
// The two triangles of DEM cell (i, j) and its neighbours one display step
// on, each when its three cells are active.
void cnContourDemCell(zyl::dem::demrecord &dem, int i, int j);
// Contours the DEM's sampled cells into its list. Escape sets `abort`. A
// DEM in geographic coordinates keeps its segments loose: it gets no
// automatic labels.
void cnContourDem(zyl::dem::demrecord &dem, bool &abort);

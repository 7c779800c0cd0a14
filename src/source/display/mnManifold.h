#pragma once
// Points, lines and planes in 3-D as one tagged record, for the Thiessen
// areas of natural-neighbour interpolation, which intersects them.

#include "zylng/geometry/Pt.h"

inline constexpr int mnPlane = 0;
inline constexpr int mnLine = 1;
inline constexpr int mnPoint = 2;

struct mnManifold {
    int manifoldClass = mnPoint;
    // A plane's normal, a line's point nearest the origin, or the point.
    Pt3d first;
    // A line's unit direction; a plane's constant d in x, the plane being
    // normal . p + d = 0.
    Pt3d second;
};

// The line through two points (which must differ).
mnManifold mnLineThroughPoints(const Pt3d &p, const Pt3d &q);
// Whether two manifolds of one class are parallel within the shared XY
// tolerance: lines by their directions, planes by their normals, either way
// round; points always. Manifolds of different classes never are.
bool mnParallelManifolds(const mnManifold &a, const mnManifold &b);

#pragma once

#include "zylng/geometry/Pt.h"
#include "zylng/geometry/gmPreparedRing.h"

#include <vector>

// The screen tests the select tools share: where the current view shows a
// world point, and whether a window pixel lies in a dragged box or an
// entered polygon.

// The world point as the current view displays it (view-plane x and y).
Pt3d seDisplayLocation(const Pt3d &world);
// The click as a point of the view plane.
Pt3d seClickWorld(const Pt2i &click);
// The window pixel of a world point, truncated to whole pixels.
Pt2i seScreenPixel(const Pt3d &world);
// Edges included: lower.x <= x <= upper.x and lower.y <= y <= upper.y.
bool sePixelInBox(const Pt2i &pixel, const Pt2i &lower, const Pt2i &upper);
// The integer point-in-polygon test: 1 inside, 0 on the boundary, -1
// outside (or for an empty polygon).
int sePixelInPolygon(const std::vector<Pt2i> &polygon, const Pt2i &pixel);
// The view-plane box under a window box, lower and upper corners.
void seWorldBoxOfPixels(const Pt2i &lower, const Pt2i &upper, Pt3d &worldMin, Pt3d &worldMax);
// Edges included, in x and y.
bool seInWorldBox(const Pt3d &point, const Pt3d &worldMin, const Pt3d &worldMax);
// The window polygon as view-plane points.
std::vector<Pt3d> seWorldPolygonOfPixels(const std::vector<Pt2i> &polygon);
// The window polygon's view-plane points, ready for the point tests of the
// selection (tolerance 1e-9).
gmPreparedRing sePreparedWorldPolygon(const std::vector<Pt2i> &polygon);

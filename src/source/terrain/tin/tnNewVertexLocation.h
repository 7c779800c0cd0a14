#pragma once

#include "zylng/geometry/Pt.h"

struct trianglelist;
struct vertexset;

// Where the vertex tools put a new vertex or scatter point, and its z.

// The z of a new vertex at (x, y), by the TIN options: the digitizing z in
// digitizing mode; else the active DEM's value under the point (the default
// z off its active cells) or, without an active DEM, the default z, the
// plane of the active TIN's triangle holding the point or the value
// extrapolated from the TIN's vertex gradients outside it, as the options
// ask; then offered for confirmation when asked (dpConfirmValue with the
// kind). False when the user cancelled.
bool tnChooseNewVertexZ(double x, double y, int confirmKind, double &z);

// Clears the selections and finds the world point under the window point
// with its z; false, after a beep or a warning, when there is none, when a
// vertex of the set lies there already (found through the triangles when
// given) or when the z prompt was cancelled.
bool tnLocateNewVertex(const Pt2i &screen, const vertexset &vertices, trianglelist *triangles,
                       int confirmKind, Pt3d &location);

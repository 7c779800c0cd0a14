#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <vector>

struct tinrecord;
struct trianglerec;

// Selecting the triangles of the active TIN.

// The line of the line-crossing selection: the graphics window installs it;
// it follows the mouse from the start while the button is held, drawn and
// erased in exclusive-or, and gives the release point. False when no line
// was drawn.
using seSelectionLineTrack = std::function<bool(const Pt2i &start, Pt2i &end)>;
seSelectionLineTrack &seTrackSelectionLineHook();

// Toggles the triangle under the click (the search starts from the last one
// found); none, or no active TIN with triangles: the miss beep.
void sePickTriangle(const Pt2i &click);
// Adds every triangle whose three corners lie in the dragged box, where the
// view shows them; a click-sized box is a miss.
void seBoxSelectTriangles(const Pt2i &click);
// Toggles every triangle that the line tracked from the click crosses.
void seLineSelectTriangles(const Pt2i &click);
// Every triangle enters the list: on an empty list each at the head (the
// list ends in reverse TIN order), else the missing ones at the tail.
void seSelectAllTriangles();
// Lists the triangles whose longest edge is at least the thin ratio times
// the sum of their other two (TIN option "g_minlengthratio").
void seSelectThinTriangles(tinrecord &tin);
// From each boundary triangle thin along its first boundary edge, spreads
// inward across its other two edges to the neighbours thin along the shared
// edge, as if the thin triangles were peeled away.
void seSelectThinBoundaryTriangles(tinrecord &tin);
// Plan view only (else a message): lists the triangles whose corners all
// lie inside or on the window polygon.
void sePolygonSelectTriangles(const std::vector<Pt2i> &polygon);

inline constexpr const char *kSePolygonTrianglesPlanOnlyText =
    "Must be in plan view to select triangles with polygon";

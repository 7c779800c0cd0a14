#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct fpolyrec;
struct tinrecord;
struct vertexset;

// Deleting the vertices of a TIN that are marked, or inside a polygon, with
// their triangles; trimming the active TIN to polygons.

// Deletes every vertex whose `mark` is set and every triangle attached to
// one, then renumbers vertices and triangles. Shows each phase's progress.
void tnDeleteMarkedVertices(tinrecord *tin);
// The same for the vertices inside the polygon (or on its boundary).
void tnDeleteVerticesInPolygon(const fpolyrec &polygon, tinrecord *tin);
// Marks (1) the vertices inside or on any of the polygons, a vertex on a
// hole's boundary counting as inside; clears the other marks.
void vrMarkVerticesInPolygons(vertexset &vertices, const std::vector<fpolyrec *> &polygons);
// Marks the vertices inside or on the loop; clears the other marks.
void vrMarkVerticesInPolygon(vertexset &vertices, const std::vector<Pt3d> &polygon);
// Keeps what of the active TIN lies inside the selected polygons of the
// active coverage; nothing happens when none is selected.
void tnTrimToSelectedPolygons();
// Keeps what of the active TIN lies inside or on the loop.
void tnTrimToPolygon(const std::vector<Pt3d> &polygon);
// TIN > Trim: the selected polygons, else a polygon of at least three
// points that the user enters in the graphics window.
void tnTrimCommand();

#pragma once
// Polygon loops from arcs already known in loop order (readers of outside
// formats, the coverage builder), and a coverage with polygons from
// polylines.
#include "shared/feature/fline.h"

#include <string>
#include <vector>

// Each arc's direction follows from the order; the loop runs clockwise with
// the polygon on the right of its travel. The outer loop must be empty.
// With a_check, a single arc of fewer than two vertices or one arc repeated
// changes nothing. An arc whose two sides already bound polygons is reported
// on the error stack and the loop is not made.
void feBuildOutsidePolygonFromArcs(zyl::coveragerec *a_coverage, fpolyrec *a_poly,
                                   farcrec *const *a_arcs, int a_count, bool a_check);
// The same for a new hole, which runs counterclockwise.
void feBuildInsidePolygonFromArcs(zyl::coveragerec *a_coverage, fpolyrec *a_poly,
                                  farcrec *const *a_arcs, int a_count, bool a_check);
// A coverage named "new coverage" outside every list: one arc per polyline,
// coincident points snapped, crossings split and polygons built. Throws
// std::out_of_range for a polyline without points.
zyl::coveragerec *feCoverageFromPolylines(const std::vector<std::vector<Pt3d>> &a_polylines);
void feiReportArcAssignedTwice(int a_arcId, const std::string &a_coverageName, int a_polyId);

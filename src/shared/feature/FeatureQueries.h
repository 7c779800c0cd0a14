#pragma once
// Read-only searches over a coverage's points and arcs: nearest points,
// nodes and stream segments, distances along arcs, arc contacts, adjacent
// polygons.
#include "Shared1/geometry/extents.h"
#include "shared/feature/fline.h"

#include <optional>
#include <vector>

// Plan boxes of arcs, kept by arc id.
using ArcExtentsCache = std::vector<std::optional<zyl::Extents2D>>;
// Sized for twice the last arc's id, with every arc's box.
void feBuildArcExtents(ArcExtentsCache &a_cache, const farclisttype &a_arcs);
// Null when missing and not to be computed.
const zyl::Extents2D *feGetArcExtentsCached(ArcExtentsCache &a_cache, const farcrec *a_arc,
                                            bool a_compute);

// Kind 'n' searches the node list, 'p' the free points and then the node
// list, any other kind the node list (vertices included). The plan
// distance; the point is null when there is none.
double feFindNearestPoint(double a_x, double a_y, fpointrec *&a_point, zyl::coveragerec *a_coverage,
                          char a_kind);
// Nodes and free points from the given one on, strictly within the radius.
fpointrec *feFindNearestNodeWithin(double a_x, double a_y, fpointrec *a_first, double a_radius);
// 1 when a stream arc was found.
int feFindNearestStreamSegment(double a_x, double a_y, zyl::coveragerec *a_coverage,
                               farcrec *&a_arc, Pt3d &a_segmentStart, Pt3d &a_segmentEnd,
                               Pt3d &a_closest, double &a_distance);
// Along the arc to the point (the first node or a vertex), plus the plan
// distance from it to the location.
double feDistanceAlongArc(const fpointrec *a_point, const Pt3d &a_location, const farcrec *a_arc);
// False past the arc's end or before its start; the segment is 1-based.
bool feArcPointAtDistance(const farcrec *a_arc, double a_distance, Pt3d &a_location, int *a_segment,
                          bool *a_atVertex);
// 0 no contact, 1 crossing, 2 a segment of b lying on a segment of a.
int feArcsIntersect(const farcrec *a_one, const farcrec *a_two, ArcExtentsCache *a_cache);
void feGetArcVector(const zyl::coveragerec *a_coverage, std::vector<farcrec *> &a_arcs);
// The selected arcs of the active coverage in list order, replacing the
// list's contents; answers their number (0 without an active coverage).
int feGetSelectedArcs(std::vector<farcrec *> &a_arcs);

#pragma once
// Repairs of arc topology and bulk deletions: splitting an arc where it
// crosses itself, joining a point of one arc to a segment of another,
// removing degenerate arcs and loops, vertices and dangling arcs, deleting
// the selected arcs and all coverages.
#include "shared/feature/ArcEditing.h"
#include "shared/feature/fline.h"

namespace zyl {
struct coveragelisttype;
}

// The point record of the arc at a plan location on segment k: the segment's
// start or end point when the location is within 1e-4 of the segment's
// length of it, otherwise a vertex inserted there (z interpolated). The
// segment's ends are given from the caller's point array because inserting
// shifts the arc's own numbering; `a_last` says segment k ends at node[1].
fpointrec *feArcPointOnSegment(farcrec *a_arc, int a_segment, const Pt3d &a_start,
                               const Pt3d &a_end, bool a_last, const Pt3d &a_location);
// The k-th point record of the arc: 0 is node[0], count - 1 node[1].
fpointrec *feArcPointRecord(const farcrec *a_arc, int a_index, int a_count);

// The joins below merge two nodes, which deletes the arcs without vertices
// that ran between them; the callback hears of each before it goes.

// 1 when the arc was split at a self-crossing; callers repeat it until 0.
int feSplitArcSelfIntersection(farcrec *a_arc, const ArcDeleteCallback &a_onDelete = {});
// Joins point n of arc B to segment i of arc A when it lies on it.
bool feSnapArcPointToSegment(const Pt3d *a_pointsA, const Pt3d *a_pointsB, int a_segment,
                             int a_pointB, farcrec *a_arcA, farcrec *a_arcB, int a_countA,
                             int a_countB, const ArcDeleteCallback &a_onDelete = {});
void feRemoveDegenerateFeatures(zyl::coveragerec *a_coverage);
// The number of closed arcs deleted.
int feRemoveDegenerateLoops(zyl::coveragerec *a_coverage);
// True when the arc was deleted.
bool feRemoveVertexFromArc(fpointptrrec *a_entry, farcrec *a_arc, zyl::coveragerec *a_coverage);
// The number of arcs deleted.
int feRemoveDanglingArcs(double a_minLength, zyl::coveragerec *a_coverage);
void feDeleteSelectedArcs(int a_count, zyl::coveragerec *a_coverage);
// Null list: the program's.
void feDeleteAllCoverages(zyl::coveragelisttype *a_list);
void feResetCoverageList(zyl::coveragelisttype *a_list, bool a_createDefault);

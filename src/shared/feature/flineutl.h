#pragma once
// Arc queries: lengths, label locations, point lists, the arcs at nodes,
// stream and lake arcs, reversing, sorting the coverage lists by id, and
// arc groups.
#include "shared/feature/fline.h"

#include <vector>

double feGetArcLength2D(const farcrec *a_arc);
double feGetPolylineLength2D(const std::vector<Pt3d> &a_points);
// The point half way along the arc by squared plan segment lengths; an arc
// without both nodes is left alone. The coverage is not used.
void feComputeArcMidpoint(zyl::coveragerec *a_coverage, farcrec *a_arc);
// A new[] array of the arc's points, released by the caller with delete[];
// the count is 0 (and the array null) when it cannot be allocated.
void feGetArcMpoints(const farcrec *a_arc, Pt3d *&a_points, int &a_count);
// The distinct arcs other than the arc with an end at the node, as a new[]
// array (null with count 0 when none).
int feCollectOtherArcsAtNode(const farcrec *a_arc, farcrec **&a_arcs, const fpointrec *a_node);
inline int feOppositeEnd(int a_end) { return a_end == 0 ? 1 : 0; }

bool feArcIsStream(const farcrec *a_arc);
bool feArcIsLake(const farcrec *a_arc);
// Sets the arc's adverse flag when z decreases anywhere from its first node
// through its vertices to its last node; clears it otherwise.
void feRefreshArcAdverseFlag(farcrec *a_arc);
farcrec *feGetUpstreamStreamArc(const farcrec *a_arc);
bool feNodeHasNoOtherInflow(const farcrec *a_arc, const fpointrec *a_node);
// 1 when walking upstream comes back to the arc; 0 when the walk ends, or
// when it enters a ring that does not hold the arc.
int feStreamArcIsInLoop(const farcrec *a_arc);

void feReverseArc(farcrec *a_arc);
int feSortFeatureArcs(farclisttype *a_list);
int feSortFeaturePolys(fpolylisttype *a_list);
int feSortFeaturePoints(fpointlisttype *a_list);

int feAddArcToGroup(farcrec *a_arc, farcrec *a_newArc, farcgrouprec *a_group);
int feGetArcGroupsWithArc(const farcrec *a_arc, std::vector<farcgrouprec *> &a_groups,
                          const zyl::coveragerec *a_coverage);
void feRemoveArcFromGroup(const farcrec *a_arc, farcgrouprec *&a_group);

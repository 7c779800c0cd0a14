#pragma once
// Creating arcs and changing the topology of existing ones: arcs from points
// or between nodes, the rules for a new interactive arc, inserting
// vertices, switching points between vertex and node, merging nodes, and
// the coincidence tolerance.
#include "shared/feature/fline.h"

#include <functional>
#include <vector>

// Told after a point switched: isNode true when a vertex became a node.
class PointSwitchObserver {
  public:
    virtual ~PointSwitchObserver() = default;
    virtual void notify(fpointrec *a_point, bool a_isNode) = 0;
};

// Receives an arc that is about to be deleted.
using ArcDeleteCallback = std::function<void(farcrec *)>;

// Replaceable services of the drawing and river schematic subsystems; empty
// hooks do nothing until those subsystems arrive.
struct ArcEditingHooks {
    // Draws a new arc when its type's display attribute is on.
    std::function<void(farcrec *)> drawNewArc;
    // rsUpdateReaches: rebuilds the river-schematic reaches of an arc that
    // holds a reach record; with resetReach its reach number becomes -1.
    std::function<void(farcrec *, bool resetReach)> updateReaches;
};
ArcEditingHooks &feArcEditingHooks();

// Derives the tolerance from the extents of all loaded data.
void feSetCoincidenceTolerance(double a_xmin, double a_xmax, double a_ymin, double a_ymax);
double feCoincidenceTolerance();
bool feCoincident(double a_x1, double a_y1, double a_x2, double a_y2);

void feSnapshotArcList(const farclisttype *a_arcs);
void feFreeArcSnapshot();
bool feArcInSnapshot(const farcrec *a_arc);

// Null for fewer than two points, or two equal points.
farcrec *feNewArcFromPoints(zyl::coveragerec *a_coverage, const Pt3d *a_points, int a_count);
farcrec *feNewArcFromPointVector(zyl::coveragerec *a_coverage, const std::vector<Pt3d> &a_points);
// Null for the same node, nodes already joined, or a stream arc that would
// close a stream loop (told to the user).
farcrec *feNewArcBetweenNodes(zyl::coveragerec *a_coverage, fpointrec *a_first,
                              fpointrec *a_second);
// Whether an arc of n clicked points may join the feature points a and b;
// a refusal is shown.
bool feCheckNewArcEnds(zyl::coveragerec *a_coverage, int a_count, fpointrec *a_first,
                       fpointrec *a_second);
// The location on segment k (0: from the first node) with interpolated z,
// and the vertex entries before and after the segment (null at nodes).
Pt3d feArcSegmentPoint(const farcrec *a_arc, int a_segment, const Pt3d &a_location, bool a_snap,
                       fpointptrrec *&a_before, fpointptrrec *&a_after);
// Inserts after the cursor's entry (at the head without one) and moves the
// cursor to the new entry.
fpointrec *feInsertVertex(zyl::coveragerec *a_coverage, farcrec *a_arc, fpointptrrec **a_cursor,
                          const Pt3d &a_location, bool a_snap);
// The existing vertex when one is already at the point.
fpointrec *feInsertVertexOnArc(zyl::coveragerec *a_coverage, farcrec *a_arc, int a_segment,
                               const Pt3d &a_location, bool a_snap);
// A vertex splits its arc; a node with exactly two distinct arcs joins them.
void feSwitchNodeVertex(fpointrec *a_point, PointSwitchObserver *a_observer);
void feSplitArcAtVertex(fpointrec *a_vertex, farcrec *a_arc, PointSwitchObserver *a_observer);
// Point a is absorbed into b; returns b.
fpointrec *feMergeNodes(fpointrec *a_absorbed, fpointrec *a_survivor,
                        const ArcDeleteCallback &a_callback);
void feJoinNewArcEnd(fpointrec *a_existing, zyl::coveragerec *a_coverage, fpointrec *a_end);
// Merges the cursor's point into the target, both made nodes first (a free
// point target becomes a node, and the pointer then designates it); the
// cursor moves on to the point's successor.
void feMergePointIntoNode(zyl::coveragerec *a_coverage, fpointrec *&a_cursor, fpointrec *&a_target);
void feSelectedVerticesToNodes(zyl::coveragerec *a_coverage, PointSwitchObserver *a_observer);
void feSwitchSelectedNodesVertices(zyl::coveragerec *a_coverage);

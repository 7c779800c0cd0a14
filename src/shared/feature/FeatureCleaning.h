#pragma once
// Cleaning a coverage's topology: merging feature points that stand at one
// place, snapping selected points onto one of them, removing orphaned nodes
// and dangling arcs, and splitting arcs where they cross.
#include "shared/feature/fline.h"

// The steps run in this order, each when asked for: snapping all points,
// removing dangling arcs, snapping the selected points, splitting the
// selected arcs, splitting all arcs; the universal polygon is rebuilt once
// at the end.
void feCleanCoverage(bool a_snapNodes, double a_snapTolerance, bool a_intersectArcs,
                     bool a_removeDanglingArcs, double a_minLength, bool a_snapSelectedNodes,
                     bool a_intersectSelectedArcs, zyl::coveragerec *a_coverage,
                     double a_intersectionTolerance);
// Merges every point into the first point of the node list (then the free
// points) within the tolerance in x and y. False when cancelled or out of
// memory.
bool feSnapNodes(double a_tolerance, zyl::coveragerec *a_coverage);
// Merges every selected point into the snapping point, which stays where it
// is. False, nothing changed, without a snapping point while points are
// selected; false when cancelled.
bool feSnapSelectedNodes(zyl::coveragerec *a_coverage, fpointrec *a_snapPoint);

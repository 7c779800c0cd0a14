#pragma once
// Splitting arcs wherever they cross, touch or run over one another, so
// that arcs meet only at nodes. The tolerance arguments are carried along
// for the callers' sake; the decisions use the shared XY tolerance and
// thresholds relative to each segment's length.
#include "shared/feature/ArcEditing.h"
#include "shared/feature/FeatureQueries.h"

// 1 when one place where the arcs cross, touch or overlap was joined; the
// callers repeat it until 0. The cache may be null.
int feIntersectArcPair(farcrec *a_one, farcrec *a_two, ArcExtentsCache *a_cache, double a_tol,
                       const ArcDeleteCallback &a_onDelete = {});
// Every pair of arcs; the number of self-crossing splits and joins.
int feIntersectArcs(zyl::coveragerec *a_coverage, double a_tol);
// The selected arcs and the pieces made from them, which all end selected;
// the number of self-crossing splits and candidate pairs examined, 0 with
// none selected.
int feIntersectSelectedArcs(zyl::coveragerec *a_coverage, double a_tol);

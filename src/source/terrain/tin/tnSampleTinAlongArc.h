#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct farcrec;
struct trCursor;

// The profile of the active TIN along the arc: its locations and, between
// them, the points where it crosses triangle edges, in order along the arc,
// each with the TIN's height there (locations outside the TIN get the
// default z). False, with no points, without an active TIN, without an arc
// or for an arc of fewer than two locations.
bool tnSampleTinAlongArc(const farcrec *arc, std::vector<Pt3d> &points, double defaultZ);
// Where the segment from p to q leaves the cursor's triangle: the cursor
// moves into the neighbour across that edge and `exit` gets the crossing
// with the edge's height there. False, with the cursor cleared, when q lies
// in the triangle or no edge is crossed; false at once without a triangle.
bool tnStepAlongSegment(trCursor &cursor, const Pt3d &p, const Pt3d &q, Pt3d &exit);

#pragma once
// Plan intersection of two segments, with the elevation on each.
#include "zylng/geometry/Pt.h"

// 1 when the segments one1-one2 and two1-two2 come within a_tol of each
// other (the distance between their closest points); writes the meeting
// point and the z of each segment there through the non-null outputs.
// Parallel, nearly parallel and collinear segments give 0.
unsigned char gmIntersectLineSegmentsWithTol(const Pt3d &a_one1, const Pt3d &a_one2,
                                             const Pt3d &a_two1, const Pt3d &a_two2, double *a_xi,
                                             double *a_yi, double *a_zi1, double *a_zi2,
                                             double a_tol);
unsigned char gmIntersectLineSegmentsNoTol(const Pt3d &a_one1, const Pt3d &a_one2,
                                           const Pt3d &a_two1, const Pt3d &a_two2, double *a_xi,
                                           double *a_yi, double *a_zi1, double *a_zi2);
// Whether two segments cross or touch, with a fixed parameter tolerance of
// 1e-6; parallel segments never do.
bool gmSegmentsIntersect(const Pt3d &a_one1, const Pt3d &a_one2, const Pt3d &a_two1,
                         const Pt3d &a_two2);
bool gmThreePointsCollinear(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_tol);

#pragma once
// Small vector algebra, planes, distances to lines and segments, and point
// tests in 2-D and 3-D. The forms without a tolerance use gmXyTol().
#include "zylng/geometry/Pt.h"

// Vectors.
double gmDot3D(const Pt3d &a_a, const Pt3d &a_b);
void gmCross3D(const Pt3d &a_a, const Pt3d &a_b, Pt3d &a_out);
double gmDistance3D(const Pt3d &a_a, const Pt3d &a_b);
// |v|, or -1 with a zero vector for a length below 1e-9.
double gmNormalize3D(const Pt3d &a_v, Pt3d &a_out);
void gmUnitVector3D(const Pt3d &a_v, Pt3d &a_out);

// Planes A x + B y + C z + D = 0.
// Collinear points give the all-zero plane.
void gmUnitPlaneFromPoints(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_a,
                           double &a_b, double &a_c, double &a_d);
// An upward-facing triangle keeps its unnormalised normal; others get a unit
// normal, or the all-zero plane when degenerate.
void gmPlaneFromPointsWithTol(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_a,
                              double &a_b, double &a_c, double &a_d, double a_tol);
void gmPlaneFromPoints(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_a,
                       double &a_b, double &a_c, double &a_d);
double gmPlaneZAtXY(double a_x, double a_y, double a_a, double a_b, double a_c, double a_d);
// 1 and the point where the segment meets the plane, else 0.
int gmIntersectSegmentWithPlane(const Pt3d &a_p1, const Pt3d &a_p2, double a_a, double a_b,
                                double a_c, double a_d, Pt3d &a_out);

// Lines and segments in 3-D.
// The squared distance of the closest points of two infinite lines, with
// the points and their parameters; -1 for parallel lines, nothing written.
double gmClosestPointsOnLines3D(const Pt3d &a_a1, const Pt3d &a_a2, const Pt3d &a_b1,
                                const Pt3d &a_b2, Pt3d &a_pa, Pt3d &a_pb, double &a_s, double &a_t,
                                double a_tol);
double gmDistanceToSegment3D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_p, Pt3d &a_closest);

// Lines, segments and triangles in 2-D.
// Positive to the left of a -> b.
double gmSignedDistanceToLine2DWithTol(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y,
                                       double a_tol);
double gmSignedDistanceToLine2DWithTol(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_p,
                                       double a_tol);
double gmDistanceToSegment2DWithTol(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y,
                                    double a_tol);
double gmDistanceToSegment2D(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y);
double gmDistanceToSegment2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_p);
// The point a_d along a -> b; a itself when a and b coincide.
Pt3d gmPointAlongSegment2D(const Pt3d &a_a, const Pt3d &a_b, double a_d);
bool gmOnLine2D(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y);
bool gmOnSegment2D(const Pt3d &a_a, const Pt3d &a_b, double a_x, double a_y);
bool gmInsideOfLine2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, double a_x, double a_y);
bool gmPointInTriangle2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, double a_x, double a_y);
bool gmCollinear2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c);
bool gmCircumcircle2D(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, double &a_xc, double &a_yc,
                      double &a_r2);

// Polygons and boxes.
// 1 inside, 0 on the boundary, -1 outside, -999 when the crossing counts
// disagree; the polygon is projected along its normal's largest component.
int gmPointInPolygon3DWithTol(const Pt3d &a_pt, int a_n, const Pt3d *a_verts, const int *a_ids,
                              const Pt3d &a_normal, double a_tol);
double gmPolygonAreaPt2i(const Pt2i *a_pts, int a_n);
// Reverses a counterclockwise list; returns the area before.
double gmOrderClockwise(Pt2i *a_pts, int a_n);
double gmOrderClockwise(Pt3d *a_pts, int a_n);
// Box as left (min x), top (min y), right (max x), bottom (max y).
bool gmPointInBoxPt2i(const Pt2i &a_pt, const int (&a_box)[4]);
bool gmPointInBoxPt2i(const Pt2i &a_pt, Pt2i a_min, Pt2i a_max);
// The y bounds come first; either order of each pair.
bool gmPointInRange2D(const Pt3d &a_pt, double a_y1, double a_y2, double a_x1, double a_x2);

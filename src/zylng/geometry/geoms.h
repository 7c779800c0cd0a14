#pragma once
// Basic plan geometry of the kernel: the process-wide XY tolerance, point
// equality, distances, angles, turn directions, areas and centroids.
// Tolerances are absolute and inclusive.
#include "zylng/geometry/Pt.h"

#include <vector>

double gmXyTol(bool a_set = false, double a_value = 1e-9);
// The process-wide z tolerance, which the extents code sets from the data's z
// range; 0.001 until then.
double gmZTol(bool a_set = false, double a_value = 1e-3);

inline bool EQ_TOL(double a_a, double a_b, double a_tol) {
    return (a_a > a_b ? a_a - a_b : a_b - a_a) <= a_tol;
}
inline bool GT_TOL(double a_a, double a_b, double a_tol) { return a_a - a_b > a_tol; }

bool gmEqualPointsXY(double a_x1, double a_y1, double a_x2, double a_y2, double a_tol);
bool gmEqualPointsXY(double a_x1, double a_y1, double a_x2, double a_y2);
bool gmEqualPointsXY(const Pt3d &a_p1, const Pt3d &a_p2, double a_tol);
bool gmEqualPointsXYZ(double a_x1, double a_y1, double a_z1, double a_x2, double a_y2, double a_z2);
bool gmEqualPointsXYZ(const Pt3d &a_p1, const Pt3d &a_p2, double a_tol);
inline bool gmEqualPointsXYZWithTol(const Pt3d &a_p1, const Pt3d &a_p2, double a_tol) {
    return gmEqualPointsXYZ(a_p1, a_p2, a_tol);
}

double gmXyDistance(double a_x1, double a_y1, double a_x2, double a_y2);
double gmXyDistance(const Pt3d &a_p1, const Pt3d &a_p2);
double gmSquaredXyDistance(const Pt3d &a_p1, const Pt3d &a_p2);
void gmAddToExtents(const Pt3d &a_pt, Pt3d &a_min, Pt3d &a_max);
// The diagonal of the points' x-y extents divided by 1e9: the tolerance of
// work whose scale is the data's; 0 without points.
double gmDataXyTol(const std::vector<Pt3d> &a_pts);
double gmZRangeMidpoint(const std::vector<Pt3d> &a_pts);
double gmDeterminant2x2(const double &a_a, const double &a_b, const double &a_c, const double &a_d);

// Counter-clockwise angle in [0, 2pi) turning the first vector onto the second.
double gmAngleBetween2DVectors(double a_dx1, double a_dy1, double a_dx2, double a_dy2);
double gmAngleBetween2DVectors(double a_dx1, double a_dy1, double a_dx2, double a_dy2,
                               double a_len2, double a_len1);
double gmAngleBetweenEdges(const Pt3d &a_p1, const Pt3d &a_vertex, const Pt3d &a_p2);
// From the direction origin->p1 to origin->p2.
inline double gmAngleCCW(const Pt3d &a_p1, const Pt3d &a_origin, const Pt3d &a_p2) {
    return gmAngleBetweenEdges(a_p1, a_origin, a_p2);
}
// The path p1 -> p2 -> p3 at p2: 0 left turn, 1 right turn, 2 straight on,
// 3 back towards p1 (or a leg of zero length). a_tol applies to the sine.
int gmTurnDirection(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_tol);
bool gmCounterClockwiseTri(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3);

bool gmPointOnLineWithTol(const Pt3d &a_p1, const Pt3d &a_p2, double a_x, double a_y, double a_tol);
bool gmPointOnSegmentWithTol(const Pt3d &a_p1, const Pt3d &a_p2, double a_x, double a_y,
                             double a_tol);
inline bool gmPointOnSegment(const Pt3d &a_point, const Pt3d &a_p1, const Pt3d &a_p2) {
    return gmPointOnSegmentWithTol(a_p1, a_p2, a_point.x, a_point.y, 1e-9);
}
// Whether c lies within the tolerance of the plan line through a and b, or a
// of the line through b and c, or b of the line through c and a. When a
// line's two points are closer than the tolerance, the third must coincide
// with the first of them within gmXyTol.
bool gmCollinearWithTol(const Pt3d &a_a, const Pt3d &a_b, const Pt3d &a_c, double a_tol);
// The squared plan distance from the location to the segment; the closest
// point gets a z interpolated by the projection parameter. A zero-length
// segment gives the squared distance to its start and no closest point.
double gmClosestPointOnSegment2D(const Pt3d &a_start, const Pt3d &a_end, const Pt3d &a_location,
                                 Pt3d &a_closest);
// The 3-D distance to the segment's closest point, with the parameter
// clamped to the segment.
double gmClosestPointOnSegment3D(const Pt3d &a_start, const Pt3d &a_end, const Pt3d &a_point,
                                 Pt3d &a_closest);

double gmPolygonArea(const Pt3d *a_pts, long long a_count);
Pt3d gmComputeCentroid(const std::vector<Pt3d> &a_pts);
Pt3d gmComputePolygonCentroid(const std::vector<Pt3d> &a_pts);

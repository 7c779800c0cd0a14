#pragma once
// Basic plan geometry of the kernel: the process-wide XY tolerance, point
// equality, distances, angles, turn directions, areas and centroids.
// Tolerances are absolute and inclusive.
#include "zylng/geometry/Pt.h"

#include <vector>

double gmXyTol(bool a_set = false, double a_value = 1e-9);

inline bool EQ_TOL(double a_a, double a_b, double a_tol) {
    return (a_a > a_b ? a_a - a_b : a_b - a_a) <= a_tol;
}
inline bool GT_TOL(double a_a, double a_b, double a_tol) { return a_a - a_b > a_tol; }

bool gmEqualPointsXY(double a_x1, double a_y1, double a_x2, double a_y2, double a_tol);
bool gmEqualPointsXY(double a_x1, double a_y1, double a_x2, double a_y2);
bool gmEqualPointsXY(const Pt3d &a_p1, const Pt3d &a_p2, double a_tol);
bool gmEqualPointsXYZ(double a_x1, double a_y1, double a_z1, double a_x2, double a_y2, double a_z2);
bool gmEqualPointsXYZ(const Pt3d &a_p1, const Pt3d &a_p2, double a_tol);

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
// The path p1 -> p2 -> p3 at p2: 0 left turn, 1 right turn, 2 straight on,
// 3 back towards p1 (or a leg of zero length). a_tol applies to the sine.
int gmTurnDirection(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_tol);
bool gmCounterClockwiseTri(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3);

bool gmPointOnLineWithTol(const Pt3d &a_p1, const Pt3d &a_p2, double a_x, double a_y, double a_tol);
bool gmPointOnSegmentWithTol(const Pt3d &a_p1, const Pt3d &a_p2, double a_x, double a_y,
                             double a_tol);

double gmPolygonArea(const Pt3d *a_pts, long long a_count);
Pt3d gmComputeCentroid(const std::vector<Pt3d> &a_pts);
Pt3d gmComputePolygonCentroid(const std::vector<Pt3d> &a_pts);

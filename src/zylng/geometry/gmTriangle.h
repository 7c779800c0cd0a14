#pragma once
// Triangle computations: circumcircles, barycentric coordinates and the
// tolerant inside-triangle test.
#include "zylng/geometry/Pt.h"

// False when the circumcircle is ill-conditioned (|det| below a_tol); the
// outputs are written in every case.
bool gmCircumcenterWithTol(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double &a_xc,
                           double &a_yc, double &a_r2, double a_tol);
// -1 degenerate triangle, 0 inside the circumcircle, 1 outside, 2 on it.
int gmPointVsCircumcircle(const Pt3d &a_pt, const Pt3d a_tri[3]);
int gmBaryPrepare(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, const Pt3d &a_normal,
                  Pt3d &a_orig, double a_coef[6], int &a_dir);
int gmBaryCoords(const Pt3d &a_pt, const Pt3d &a_orig, const double a_coef[6], int a_dir,
                 Pt3d &a_bary);
// Whether (x, y) lies on p3's side of the line p1 p2 or within a_tol of it;
// a_dist, where written, is the distance from the line, negative on p3's side.
bool gmSameSideOfLineWithTol(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_x,
                             double a_y, double a_tol, double *a_dist);
bool gmInsideTriangleWithTol(const Pt3d &a_p1, const Pt3d &a_p2, const Pt3d &a_p3, double a_x,
                             double a_y, double a_tol);

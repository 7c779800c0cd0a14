#pragma once
// Classifies a plan point against one open polygon ring: 1 inside, 0 on the
// boundary within the tolerance, -1 outside (and for no points at all).
#include "zylng/geometry/Pt.h"

#include <cstddef>
#include <vector>

int gmPointInPolygon2D(const Pt3d *a_pts, size_t a_count, double a_x, double a_y);
int gmPointInPolygon2D(const Pt3d *a_pts, size_t a_count, const Pt3d &a_pt);
int gmPointInPolygon2D(const std::vector<Pt3d> &a_poly, const Pt3d &a_pt);
int gmPointInPolygon2D(const Pt2i *a_pts, size_t a_count, const Pt2i &a_pt);
int gmPointInPolygon2DWithTol(const Pt3d *a_pts, size_t a_count, double a_x, double a_y,
                              double a_tol);
int gmPointInPolygon2DWithTol(const Pt2i *a_pts, size_t a_count, double a_x, double a_y,
                              double a_tol);

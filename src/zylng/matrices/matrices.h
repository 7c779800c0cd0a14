#pragma once
// 4x4 matrices of doubles, row-major, applied to column vectors.
#include "zylng/geometry/Pt.h"

namespace zyl {

// Writes the inverse and returns 0; a singular matrix is logged and gives 1.
int mxInvert4x4(const double a_in[4][4], double a_out[4][4]);

void mxSetIdentity4x4(double a_m[4][4]);
// a_out = a_a * a_b; a_out may be one of the operands.
void mxMultiply4x4(double a_out[4][4], const double a_a[4][4], const double a_b[4][4]);
// Rx(a_x) * Ry(a_y) * Rz(a_z), angles in degrees, no translation.
void mxRotationXYZ(double a_x, double a_y, double a_z, double a_out[4][4]);
// Rows 0 to 2 of the matrix applied to the point; no homogeneous division.
void mxApplyTransform(Pt3d &a_pt, const double a_m[4][4]);

} // namespace zyl

// Crout decomposition with scaled partial pivoting; false, the matrix
// untouched, when a row is all zero.
bool mxLuDecomp3(double a_mat[3][3], int a_perm[3], double *a_sign);
void mxLuBackSub3(const double a_mat[3][3], const int a_perm[3], double a_b[3]);
// Symmetric band of order a_n and width a_w (the diagonal counted); row i
// holds A(i, i) .. A(i, i + w - 1). False at the first pivot below 1e-20.
bool mxSolveSymBand(double **a_rows, double *a_x, double *a_b, int a_n, int a_w);

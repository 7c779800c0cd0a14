#pragma once
// 4x4 matrices of doubles, row-major, applied to column vectors.

namespace zyl {

// Writes the inverse and returns 0; a singular matrix is logged and gives 1.
int mxInvert4x4(const double a_in[4][4], double a_out[4][4]);

} // namespace zyl

// a_result = a_left * a_right; a_result may be one of the operands.
void mxMult4x4(double a_result[4][4], const double a_left[4][4], const double a_right[4][4]);

// The rotation by a_x, then a_y, then a_z degrees about the X, Y and Z axes.
void mxRotationMatrix(double a_x, double a_y, double a_z, double a_out[4][4]);

// Crout decomposition with scaled partial pivoting; false, the matrix
// untouched, when a row is all zero.
bool mxLuDecomp3(double a_mat[3][3], int a_perm[3], double *a_sign);
void mxLuBackSub3(const double a_mat[3][3], const int a_perm[3], double a_b[3]);
// Symmetric band of order a_n and width a_w (the diagonal counted); row i
// holds A(i, i) .. A(i, i + w - 1). False at the first pivot below 1e-20.
bool mxSolveSymBand(double **a_rows, double *a_x, double *a_b, int a_n, int a_w);

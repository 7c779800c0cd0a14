#pragma once
// Small dense and banded solvers on plain arrays; none of them allocates.

namespace zyl {

// 0 with the inverse in a_out; 1 for a singular matrix, a_out untouched.
int mxInvert4x4(const double a_in[4][4], double a_out[4][4]);

} // namespace zyl

// Crout decomposition with scaled partial pivoting; false, the matrix
// untouched, when a row is all zero.
bool mxLuDecomp3(double a_mat[3][3], int a_perm[3], double *a_sign);
void mxLuBackSub3(const double a_mat[3][3], const int a_perm[3], double a_b[3]);
// Symmetric band of order a_n and width a_w (the diagonal counted); row i
// holds A(i, i) .. A(i, i + w - 1). False at the first pivot below 1e-20.
bool mxSolveSymBand(double **a_rows, double *a_x, double *a_b, int a_n, int a_w);

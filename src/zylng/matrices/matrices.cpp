#include "zylng/matrices/matrices.h"

#include "zylng/misc/ZyLog.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zyl {

int mxInvert4x4(const double a_in[4][4], double a_out[4][4]) {
    // Gauss-Jordan with partial pivoting on a copy, so a_out may alias a_in.
    double m[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            m[r][c] = a_in[r][c];
            m[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        if (m[pivot][col] == 0.0) {
            ZY_LOG(ZY_SEVERITY::stackable, "(mxInvert4x4) Singular Matrix");
            return 1;
        }
        if (pivot != col)
            std::swap(m[pivot], m[col]);
        const double scale = 1.0 / m[col][col];
        for (double &v : m[col])
            v *= scale;
        for (int r = 0; r < 4; ++r) {
            if (r == col || m[r][col] == 0.0)
                continue;
            const double f = m[r][col];
            for (int c = 0; c < 8; ++c)
                m[r][c] -= f * m[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a_out[r][c] = m[r][c + 4];
    return 0;
}

void mxSetIdentity4x4(double a_m[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a_m[r][c] = r == c ? 1.0 : 0.0;
}

void mxMultiply4x4(double a_out[4][4], const double a_a[4][4], const double a_b[4][4]) {
    double product[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            product[r][c] = a_a[r][0] * a_b[0][c] + a_a[r][1] * a_b[1][c] + a_a[r][2] * a_b[2][c] +
                            a_a[r][3] * a_b[3][c];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a_out[r][c] = product[r][c];
}

void mxRotationXYZ(double a_x, double a_y, double a_z, double a_out[4][4]) {
    const double toRadians = 3.141592653589793 / 180.0;
    const double cx = std::cos(a_x * toRadians), sx = std::sin(a_x * toRadians);
    const double cy = std::cos(a_y * toRadians), sy = std::sin(a_y * toRadians);
    const double cz = std::cos(a_z * toRadians), sz = std::sin(a_z * toRadians);
    const double rotation[4][4] = {{cz * cy, -sz * cy, sy, 0},
                                   {sy * sx * cz + sz * cx, cz * cx - sy * sx * sz, -sx * cy, 0},
                                   {sz * sx - sy * cx * cz, sy * cx * sz + sx * cz, cy * cx, 0},
                                   {0, 0, 0, 1}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a_out[r][c] = rotation[r][c];
}

void mxApplyTransform(Pt3d &a_pt, const double a_m[4][4]) {
    const double x = a_pt.x, y = a_pt.y, z = a_pt.z;
    a_pt.x = a_m[0][0] * x + a_m[0][1] * y + a_m[0][2] * z + a_m[0][3];
    a_pt.y = a_m[1][0] * x + a_m[1][1] * y + a_m[1][2] * z + a_m[1][3];
    a_pt.z = a_m[2][0] * x + a_m[2][1] * y + a_m[2][2] * z + a_m[2][3];
}

} // namespace zyl

bool mxLuDecomp3(double a_mat[3][3], int a_perm[3], double *a_sign) {
    double scale[3];
    *a_sign = 1.0;
    for (int i = 0; i < 3; ++i) {
        double big = 0.0;
        for (int j = 0; j < 3; ++j)
            big = std::max(big, std::fabs(a_mat[i][j]));
        if (big == 0.0)
            return false;
        scale[i] = 1.0 / big;
    }
    // A column without a usable pivot keeps the previous column's choice.
    int pivot = 0;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < j; ++i) {
            double sum = a_mat[i][j];
            for (int k = 0; k < i; ++k)
                sum -= a_mat[i][k] * a_mat[k][j];
            a_mat[i][j] = sum;
        }
        double best = 0.0;
        for (int i = j; i < 3; ++i) {
            double sum = a_mat[i][j];
            for (int k = 0; k < j; ++k)
                sum -= a_mat[i][k] * a_mat[k][j];
            a_mat[i][j] = sum;
            const double value = scale[i] * std::fabs(sum);
            if (value > best) {
                best = value;
                pivot = i;
            }
        }
        if (pivot != j) {
            for (int k = 0; k < 3; ++k)
                std::swap(a_mat[pivot][k], a_mat[j][k]);
            *a_sign = -*a_sign;
            scale[pivot] = scale[j];
        }
        a_perm[j] = pivot;
        if (a_mat[j][j] == 0.0)
            a_mat[j][j] = 1e-20;
        if (j < 2) {
            const double inverse = 1.0 / a_mat[j][j];
            for (int i = j + 1; i < 3; ++i)
                a_mat[i][j] *= inverse;
        }
    }
    return true;
}

void mxLuBackSub3(const double a_mat[3][3], const int a_perm[3], double a_b[3]) {
    int first = -1;
    for (int i = 0; i < 3; ++i) {
        const int p = a_perm[i];
        double sum = a_b[p];
        a_b[p] = a_b[i];
        if (first >= 0) {
            for (int k = first; k < i; ++k)
                sum -= a_mat[i][k] * a_b[k];
        } else if (sum != 0.0) {
            first = i;
        }
        a_b[i] = sum;
    }
    for (int i = 2; i >= 0; --i) {
        double sum = a_b[i];
        for (int k = i + 1; k < 3; ++k)
            sum -= a_mat[i][k] * a_b[k];
        a_b[i] = sum / a_mat[i][i];
    }
}

namespace {

constexpr double kTinyPivot = 1e-20;

// A(r, c) of the band for c >= r.
inline double &Band(double **a_rows, int a_r, int a_c) { return a_rows[a_r][a_c - a_r]; }

} // namespace

bool mxSolveSymBand(double **a_rows, double *a_x, double *a_b, int a_n, int a_w) {
    for (int i = 0; i < a_n; ++i)
        a_x[i] = 0.0;
    for (int i = 1; i < a_n; ++i) {
        const int offsets = std::min(a_w - 1, a_n - i);
        for (int j = 0; j < offsets; ++j) {
            const int above = std::min(i, a_w - 1 - j);
            double sum = 0.0;
            for (int m = i - 1; m >= i - above; --m) {
                const double diag = Band(a_rows, m, m);
                if (std::fabs(diag) < kTinyPivot)
                    return false;
                sum += Band(a_rows, m, i) * Band(a_rows, m, i + j) / diag;
            }
            Band(a_rows, i, i + j) -= sum;
        }
    }
    for (int i = 1; i < a_n; ++i) {
        const int above = std::min(i, a_w - 1);
        for (int m = i - 1; m >= i - above; --m) {
            const double diag = Band(a_rows, m, m);
            if (std::fabs(diag) < kTinyPivot)
                return false;
            a_b[i] -= Band(a_rows, m, i) / diag * a_b[m];
        }
    }
    if (a_n < 1)
        return true;
    if (std::fabs(Band(a_rows, a_n - 1, a_n - 1)) < kTinyPivot)
        return false;
    a_x[a_n - 1] = a_b[a_n - 1] / Band(a_rows, a_n - 1, a_n - 1);
    for (int r = a_n - 2; r >= 0; --r) {
        double sum = a_b[r];
        const int last = std::min(r + a_w - 1, a_n - 1);
        for (int c = r + 1; c <= last; ++c)
            sum -= Band(a_rows, r, c) * a_x[c];
        if (std::fabs(Band(a_rows, r, r)) < kTinyPivot)
            return false;
        a_x[r] = sum / Band(a_rows, r, r);
    }
    return true;
}

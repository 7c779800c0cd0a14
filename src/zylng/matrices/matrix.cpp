#include "zylng/matrices/matrix.h"

#include "zylng/misc/ZyLog.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zyl {

int mxInvert4x4(const double a_in[4][4], double a_out[4][4]) {
    auto singular = [] {
        ZY_LOG(ZY_SEVERITY::stackable, "(mxInvert4x4) Singular Matrix");
        return 1;
    };
    double a[4][4];
    double scale[4];
    for (int i = 0; i < 4; ++i) {
        double big = 0.0;
        for (int j = 0; j < 4; ++j) {
            a[i][j] = a_in[i][j];
            big = std::max(big, std::fabs(a_in[i][j]));
        }
        if (big == 0.0)
            return singular();
        scale[i] = 1.0 / big;
    }
    int used[4] = {0, 0, 0, 0};
    int rowOf[4], colOf[4];
    for (int pass = 0; pass < 4; ++pass) {
        double best = 0.0;
        int row = 0, col = 0;
        for (int j = 0; j < 4; ++j) {
            if (used[j] == 1)
                continue;
            for (int k = 0; k < 4; ++k) {
                if (used[k] == 0) {
                    const double value = std::fabs(a[j][k]) * scale[j];
                    if (value >= best) {
                        best = value;
                        row = j;
                        col = k;
                    }
                } else if (used[k] > 1) {
                    return singular();
                }
            }
        }
        ++used[col];
        if (row != col) {
            for (int l = 0; l < 4; ++l)
                std::swap(a[row][l], a[col][l]);
            std::swap(scale[row], scale[col]);
        }
        rowOf[pass] = row;
        colOf[pass] = col;
        if (a[col][col] == 0.0)
            return singular();
        const double inverse = 1.0 / a[col][col];
        a[col][col] = 1.0;
        for (int l = 0; l < 4; ++l)
            a[col][l] *= inverse;
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            const double factor = a[r][col];
            a[r][col] = 0.0;
            for (int l = 0; l < 4; ++l)
                a[r][l] -= a[col][l] * factor;
        }
    }
    for (int pass = 3; pass >= 0; --pass) {
        if (rowOf[pass] != colOf[pass])
            for (int r = 0; r < 4; ++r)
                std::swap(a[r][rowOf[pass]], a[r][colOf[pass]]);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            a_out[i][j] = a[i][j];
    return 0;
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

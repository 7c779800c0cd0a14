#include "zylng/matrices/matrices.h"

#include "zylng/misc/ZyLog.h"

#include <cmath>
#include <numbers>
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

} // namespace zyl

void mxMult4x4(double a_result[4][4], const double a_left[4][4], const double a_right[4][4]) {
    double product[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a_left[r][k] * a_right[k][c];
            product[r][c] = sum;
        }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a_result[r][c] = product[r][c];
}

void mxRotationMatrix(double a_x, double a_y, double a_z, double a_out[4][4]) {
    const double toRadians = std::numbers::pi / 180.0;
    const double cx = std::cos(a_x * toRadians), sx = std::sin(a_x * toRadians);
    const double cy = std::cos(a_y * toRadians), sy = std::sin(a_y * toRadians);
    const double cz = std::cos(a_z * toRadians), sz = std::sin(a_z * toRadians);
    const double rx[4][4] = {{1, 0, 0, 0}, {0, cx, -sx, 0}, {0, sx, cx, 0}, {0, 0, 0, 1}};
    const double ry[4][4] = {{cy, 0, sy, 0}, {0, 1, 0, 0}, {-sy, 0, cy, 0}, {0, 0, 0, 1}};
    const double rz[4][4] = {{cz, -sz, 0, 0}, {sz, cz, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // X first, then Y, then Z: Rz * Ry * Rx.
    mxMult4x4(a_out, ry, rx);
    mxMult4x4(a_out, rz, a_out);
}

#include "Shared1/interpolate/InterpolateXY.h"

#include <cstddef>

namespace zyl::SharedInterpolateXY {

EXYInterpolate::EXYInterpolate(const std::vector<double> &a_xs, const std::vector<double> &a_ys) {
    if (!a_xs.empty() && a_xs.size() == a_ys.size()) {
        m_xs = a_xs;
        m_ys = a_ys;
    }
}

bool EXYInterpolate::Interpolate(double a_x, double &a_y, bool a_extrapolate) const {
    const std::size_t n = m_xs.size();
    if (n == 0) {
        a_y = 0.0;
        return false;
    }
    if (n == 1) {
        a_y = m_ys[0];
        return true;
    }
    std::size_t b = 0;
    if (!a_extrapolate && a_x <= m_xs[0]) {
        a_y = m_ys[0];
        return true;
    }
    if (!a_extrapolate && a_x >= m_xs[n - 1]) {
        a_y = m_ys[n - 1];
        return true;
    }
    if (a_extrapolate && a_x < m_xs[0]) {
        b = 1;
    } else if (a_extrapolate && a_x > m_xs[n - 1]) {
        b = n - 1;
    } else {
        b = 1;
        while (b < n - 1 && !(a_x <= m_xs[b]))
            ++b;
        if (!(a_x <= m_xs[b]))
            b = 1;
    }
    a_y = m_ys[b - 1] + (m_ys[b] - m_ys[b - 1]) / (m_xs[b] - m_xs[b - 1]) * (a_x - m_xs[b - 1]);
    return true;
}

} // namespace zyl::SharedInterpolateXY

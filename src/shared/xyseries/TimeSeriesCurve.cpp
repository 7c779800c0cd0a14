#include "shared/xyseries/TimeSeriesCurve.h"

#include <algorithm>

namespace {
bool xyIndexInside(int a_index, int a_count) { return a_index >= 0 && a_index < a_count; }
} // namespace

bool CTimeSeriesCurve::InsertValues(double a_x, double a_y) {
    // The first greater x, found by a scan: other operations may have stored
    // the values in any order.
    const auto first = std::find_if(m_x.begin(), m_x.end(), [a_x](double x) { return x > a_x; });
    const auto at = first - m_x.begin();
    m_x.insert(m_x.begin() + at, a_x);
    m_y.insert(m_y.begin() + at, a_y);
    return true;
}

bool CTimeSeriesCurve::ReplaceValues(int a_count, const double *a_x, const double *a_y) {
    if (a_count <= 0 || !a_x || !a_y) {
        m_x.clear();
        m_y.clear();
        return true;
    }
    m_x.assign(a_x, a_x + a_count);
    m_y.assign(a_y, a_y + a_count);
    return true;
}

bool CTimeSeriesCurve::GetPoint(int a_index, double &a_x, double &a_y) const {
    if (!xyIndexInside(a_index, NumPoints()))
        return false;
    a_x = m_x[a_index];
    a_y = m_y[a_index];
    return true;
}

double CTimeSeriesCurve::GetX(int a_index) const {
    return xyIndexInside(a_index, NumPoints()) ? m_x[a_index] : 0.0;
}

double CTimeSeriesCurve::GetY(int a_index) const {
    return xyIndexInside(a_index, NumPoints()) ? m_y[a_index] : 0.0;
}

bool CTimeSeriesCurve::SetX(int a_index, double a_value) {
    if (!xyIndexInside(a_index, NumPoints()))
        return false;
    m_x[a_index] = a_value;
    return true;
}

bool CTimeSeriesCurve::SetY(int a_index, double a_value) {
    if (!xyIndexInside(a_index, NumPoints()))
        return false;
    m_y[a_index] = a_value;
    return true;
}

double CTimeSeriesCurve::GetYAtX(double a_x, bool *a_outOfRange) const {
    bool outside = false;
    double value = 0.0;
    const int n = NumPoints();
    if (n == 0) {
        outside = true;
    } else if (a_x < m_x[n - 1]) {
        if (a_x > m_x[0]) {
            // x lies above x[i-1] and at or below x[i], so the span is never 0.
            int i = 1;
            while (a_x > m_x[i])
                ++i;
            const double u = (a_x - m_x[i - 1]) / (m_x[i] - m_x[i - 1]);
            value = (1 - u) * m_y[i - 1] + u * m_y[i];
        } else {
            outside = a_x != m_x[0];
            value = m_y[0];
        }
    } else {
        outside = a_x != m_x[n - 1];
        value = m_y[n - 1];
    }
    if (a_outOfRange)
        *a_outOfRange = outside;
    return value;
}

void CTimeSeriesCurve::GetXVals(std::vector<double> &a_values) const {
    if (!m_x.empty())
        a_values = m_x;
}

void CTimeSeriesCurve::GetYVals(std::vector<double> &a_values) const {
    if (!m_y.empty())
        a_values = m_y;
}

CTimeSeriesCurve CTimeSeriesCurve::Copy() const {
    CTimeSeriesCurve copy = *this;
    copy.fileId = 0;
    return copy;
}

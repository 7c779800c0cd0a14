#pragma once

#include <cmath>

// Small numeric helpers: exact minimum and maximum, and comparisons with an
// absolute tolerance (Tol) or one relative to |a + b| (Eps).
namespace zyl::util {

template <class T> T Min(T a, T b) { return b < a ? b : a; }
template <class T> T Min(T a, T b, T c) { return Min(Min(a, b), c); }
template <class T> T Max(T a, T b) { return a < b ? b : a; }
template <class T> T Max(T a, T b, T c) { return Max(Max(a, b), c); }

template <class T> T Sqr(T x) { return x * x; }
template <class T> double Sqrt(T x) { return std::sqrt(static_cast<double>(x)); }

template <class T> double Dist(T x1, T y1, T x2, T y2) {
    const double dx = static_cast<double>(x2) - static_cast<double>(x1);
    const double dy = static_cast<double>(y2) - static_cast<double>(y1);
    return std::sqrt(dx * dx + dy * dy);
}

template <class T> bool EqTol(T a, T b, T tol) { return std::abs(a - b) <= tol; }
template <class T> bool LtEqTol(T a, T b, T tol) { return a < b || EqTol(a, b, tol); }

template <class T> bool EqEps(T a, T b, T eps) { return std::abs(a - b) <= eps * std::abs(a + b); }
template <class T> bool LtEps(T a, T b, T eps) { return b - a > eps * std::abs(a + b); }
template <class T> bool GtEps(T a, T b, T eps) { return a - b > eps * std::abs(a + b); }
template <class T> bool LtEqEps(T a, T b, T eps) { return LtEps(a, b, eps) || EqEps(a, b, eps); }
template <class T> bool GtEqEps(T a, T b, T eps) { return GtEps(a, b, eps) || EqEps(a, b, eps); }

} // namespace zyl::util

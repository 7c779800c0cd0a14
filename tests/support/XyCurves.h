#pragma once
// Curves of the XY series database as lists of points, for comparisons.
#include "shared/xyseries/xySeries.h"

#include <utility>
#include <vector>

using XyPoints = std::vector<std::pair<double, double>>;

inline int AddXyCurve(const XyPoints &a_points, const std::string &a_listName = "no list") {
    std::vector<double> x, y;
    for (const auto &[px, py] : a_points) {
        x.push_back(px);
        y.push_back(py);
    }
    return xyAddSeries(a_listName, x.data(), y.data(), static_cast<int>(x.size()), "Curve");
}

// Empty for a missing id.
inline XyPoints XyCurvePoints(int a_id) {
    std::vector<double> x, y;
    xyGetXVals(a_id, x);
    xyGetYVals(a_id, y);
    XyPoints points;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        points.emplace_back(x[i], y[i]);
    return points;
}

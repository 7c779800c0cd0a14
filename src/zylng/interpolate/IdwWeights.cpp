#include "zylng/interpolate/IdwWeights.h"

#include <algorithm>
#include <cmath>

namespace zyl {

void DistanceSquared(const Pt3d &a_pt, const std::vector<int> &a_idxs,
                     const std::vector<Pt3d> &a_pts, bool a_2d, std::vector<double> &a_result) {
    a_result.clear();
    a_result.reserve(a_idxs.size());
    for (int idx : a_idxs) {
        const Pt3d &q = a_pts[idx];
        double d2 = (a_pt.x - q.x) * (a_pt.x - q.x) + (a_pt.y - q.y) * (a_pt.y - q.y);
        if (!a_2d)
            d2 += (a_pt.z - q.z) * (a_pt.z - q.z);
        a_result.push_back(d2);
    }
}

std::vector<double> DistanceSquared(const Pt3d &a_pt, const std::vector<int> &a_idxs,
                                    const std::vector<Pt3d> &a_pts, bool a_2d) {
    std::vector<double> result;
    DistanceSquared(a_pt, a_idxs, a_pts, a_2d, result);
    return result;
}

void IdwWeights(const std::vector<double> &a_d2, double a_power, bool a_modified,
                std::vector<double> &a_result) {
    const size_t n = a_d2.size();
    a_result.assign(n, 0.0);
    if (n == 0)
        return;
    // A source closer than any weight can tell apart is a hit: its value alone.
    const auto nearest = std::min_element(a_d2.begin(), a_d2.end());
    if (*nearest < 1e-20) {
        a_result[nearest - a_d2.begin()] = 1.0;
        return;
    }
    // Only the modified weights need the largest distance.
    const double r = a_modified ? std::sqrt(*std::max_element(a_d2.begin(), a_d2.end())) : 0.0;
    const double h = a_power * 0.5;
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double e = a_d2[i];
        double raw;
        if (a_modified) {
            const double d = std::sqrt(e);
            raw = (r - d) / (d * r);
            raw *= raw;
        } else {
            raw = h == 1.0 ? 1.0 / e : 1.0 / std::pow(e, h);
        }
        a_result[i] = raw;
        sum += raw;
    }
    if (sum != 0.0) {
        for (double &w : a_result)
            w /= sum;
        return;
    }
    // Every point as far as the farthest: equal distances, equal weights.
    double total = 0.0;
    for (double d2 : a_d2)
        total += d2;
    for (size_t i = 0; i < n; ++i)
        a_result[i] = a_d2[i] / total;
}

std::vector<double> IdwWeights(const std::vector<double> &a_d2, double a_power, bool a_modified) {
    std::vector<double> result;
    IdwWeights(a_d2, a_power, a_modified, result);
    return result;
}

bool AllActiveScalarsEqual(const std::vector<float> &a_scalars,
                           boost::dynamic_bitset<uint64_t> a_activity) {
    if (a_scalars.empty())
        return true;
    const bool useActivity = !a_activity.empty() && a_activity.size() == a_scalars.size();
    size_t first = 0;
    if (useActivity) {
        const size_t found = a_activity.find_first();
        if (found != boost::dynamic_bitset<uint64_t>::npos)
            first = found;
    }
    const float reference = a_scalars[first];
    for (size_t i = first + 1; i < a_scalars.size(); ++i) {
        if (useActivity && !a_activity[i])
            continue;
        if (!(a_scalars[i] == reference))
            return false;
    }
    return true;
}

} // namespace zyl

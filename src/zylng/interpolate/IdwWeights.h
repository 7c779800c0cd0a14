#pragma once
// Distances and inverse-distance weights shared by the interpolators.
#include "zylng/geometry/Pt.h"

#include <boost/dynamic_bitset.hpp>

#include <cstdint>
#include <vector>

namespace zyl {

// Squared distances from a_pt to the points a_idxs names, in their order
// (x and y only with a_2d). An empty list gives an empty result.
std::vector<double> DistanceSquared(const Pt3d &a_pt, const std::vector<int> &a_idxs,
                                    const std::vector<Pt3d> &a_pts, bool a_2d);
void DistanceSquared(const Pt3d &a_pt, const std::vector<int> &a_idxs,
                     const std::vector<Pt3d> &a_pts, bool a_2d, std::vector<double> &a_result);
// Normalised weights from squared distances: modified Shepard weights, or
// classic 1 / d^power. A squared distance below 1e-20 is a hit: the nearest
// such entry takes the whole weight.
std::vector<double> IdwWeights(const std::vector<double> &a_d2, double a_power, bool a_modified);
void IdwWeights(const std::vector<double> &a_d2, double a_power, bool a_modified,
                std::vector<double> &a_result);
// Whether the scalars of the active points (all points unless the set has
// one bit per scalar) are all equal.
bool AllActiveScalarsEqual(const std::vector<float> &a_scalars,
                           boost::dynamic_bitset<uint64_t> a_activity);

} // namespace zyl

#include "zylng/interpolate/IdwWeights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The weighted value of the sources at a_pt.
double IdwValue(const Pt3d &a_pt, const std::vector<Pt3d> &a_pts,
                const std::vector<double> &a_values, double a_power, bool a_modified) {
    std::vector<int> idxs(a_pts.size());
    for (size_t i = 0; i < idxs.size(); ++i)
        idxs[i] = static_cast<int>(i);
    const std::vector<double> weights =
        zyl::IdwWeights(zyl::DistanceSquared(a_pt, idxs, a_pts, true), a_power, a_modified);
    double value = 0.0;
    for (size_t i = 0; i < weights.size(); ++i)
        value += weights[i] * a_values[i];
    return value;
}

} // namespace

TEST(IdwWeights, ASourceNextToTheLocationTakesTheWeight) {
    const std::vector<Pt3d> pts = {{0, 0}, {1e-3, 0}, {-1e-3, 0}, {0, 1e-3}};
    const std::vector<double> values = {100, 0, 0, 0};
    for (const double x : {5e-11, 2e-10, 0.0})
        for (const auto &[power, modified] :
             {std::pair{2.0, false}, std::pair{3.0, false}, std::pair{2.0, true}})
            EXPECT_NEAR(100.0, IdwValue({x, 0}, pts, values, power, modified), 1e-6)
                << x << " power " << power << " modified " << modified;
}

TEST(IdwWeights, AgreeWithTheWeightingFormulaOnRandomDistances) {
    std::mt19937 random(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int c = 0; c < 5000; ++c) {
        const int count = 1 + static_cast<int>(unit(random) * 12);
        const double power = c % 4 == 3 ? 0.5 + 3.5 * unit(random) : 1.0 + c % 3;
        const bool modified = c % 2 == 1;
        // Squared distances from 1e-24 to 1e6; every tenth set equidistant.
        std::vector<double> d2;
        for (int i = 0; i < count; ++i)
            d2.push_back(c % 10 == 0 && i > 0 ? d2[0] : std::pow(10.0, -24 + 30 * unit(random)));

        std::vector<long double> expected(count, 0.0L);
        const auto nearest = std::min_element(d2.begin(), d2.end());
        if (*nearest < 1e-20) {
            expected[nearest - d2.begin()] = 1.0L;
        } else {
            const long double r =
                std::sqrt(static_cast<long double>(*std::max_element(d2.begin(), d2.end())));
            long double sum = 0.0L;
            for (int i = 0; i < count; ++i) {
                const long double d = std::sqrt(static_cast<long double>(d2[i]));
                expected[i] = modified ? ((r - d) / (d * r)) * ((r - d) / (d * r))
                                       : 1.0L / std::pow(d, static_cast<long double>(power));
                sum += expected[i];
            }
            // The farthest points all at the same distance: weights by distance.
            long double total = 0.0L;
            for (double d : d2)
                total += d;
            for (int i = 0; i < count; ++i)
                expected[i] = sum != 0.0L ? expected[i] / sum : d2[i] / total;
        }
        const std::vector<double> weights = zyl::IdwWeights(d2, power, modified);
        ASSERT_EQ(weights.size(), d2.size());
        for (int i = 0; i < count; ++i)
            ASSERT_NEAR(weights[i], static_cast<double>(expected[i]), 1e-12)
                << "set " << c << " entry " << i << " power " << power << " modified " << modified;
    }
}

#include "source/Feature/InterpolateArcElevations.h"

#include "shared/feature/fline.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Elevations(const farcrec *arc) {
    std::vector<fpointrec *> points;
    arc->GetFpoints(points, nullptr);
    std::vector<double> z;
    for (const fpointrec *point : points)
        z.push_back(point->Loc().z);
    return z;
}

TEST(InterpolateArcElevations, VerticesRunLinearlyByPlanDistanceBetweenTheNodes) {
    yvd_test::FeatureCoverage coverage;
    struct Case {
        const char *name;
        std::vector<Pt3d> points;
        std::vector<double> z;
    };
    const std::vector<Case> cases = {
        {"no vertex", {{0, 0, 1}, {10, 0, 5}}, {1, 5}},
        {"halfway vertex", {{0, 0, 2}, {3, 4, 99}, {6, 8, 4}}, {2, 3, 4}},
        {"uneven spacing",
         {{0, 0, 0}, {1, 0, -7}, {4, 0, 50}, {4, 2, 0}, {4, 6, 10}},
         {0, 1, 4, 6, 10}},
        {"level nodes", {{0, 0, 3}, {5, 5, 9}, {9, 0, 1}, {20, 0, 3}}, {3, 3, 3, 3}},
        {"all at one place", {{1, 1, 0}, {1, 1, 7}, {1, 1, 2}}, {0, 7, 2}},
    };
    std::vector<farcrec *> arcs;
    for (const Case &c : cases)
        arcs.push_back(coverage.Arc(c.points));
    feInterpolateArcElevations(arcs);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::vector<double> z = Elevations(arcs[i]);
        ASSERT_EQ(z.size(), cases[i].z.size()) << cases[i].name;
        for (std::size_t k = 0; k < z.size(); ++k)
            EXPECT_NEAR(z[k], cases[i].z[k], 1e-12) << cases[i].name << " point " << k;
    }
}

} // namespace

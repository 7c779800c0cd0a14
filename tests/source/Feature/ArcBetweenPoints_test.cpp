#include "source/Feature/ArcBetweenPoints.h"

#include "support/FeatureCoverage.h"
#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(ArcBetweenPoints, EndsReuseTheNodesAtTheirLocationsOrGetNewOnes) {
    yvd_test::FeatureCoverage coverage;
    feSetActiveCoverage(coverage.get(), false);
    farcrec *first = feAddArcBetweenPoints({0, 0, 1}, {10, 0, 2});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->node[0]->location, Pt3d(0, 0, 1));
    EXPECT_EQ(first->node[1]->location, Pt3d(10, 0, 2));
    // Within the XY tolerance of the node at (10, 0).
    farcrec *second = feAddArcBetweenPoints({10, 1e-10, 7}, {20, 0, 3});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->node[0], first->node[1]);
    EXPECT_EQ(second->node[1]->location, Pt3d(20, 0, 3));
    EXPECT_EQ(coverage->NumNodes(), 3);

    EXPECT_EQ(feAddArcBetweenPoints({20, 0, 0}, {10, 0, 0}), nullptr) << "already joined";
    EXPECT_EQ(feAddArcBetweenPoints({5, 5, 0}, {5, 5, 9}), nullptr) << "coinciding ends";
    EXPECT_EQ(coverage->NumNodes(), 3);
    EXPECT_EQ(coverage->arclist.numfarcs, 2);
    feSetActiveCoverage(nullptr, false);
}

TEST(ArcBetweenPoints, TheNodeGridFindsTheNodesTheListWalkFinds) {
    // Ends within the tolerance of a node, across cell borders, of a node
    // already in the coverage, and of two nodes at once (the newer wins).
    const double tol = gmXyTol();
    const std::vector<std::pair<Pt3d, Pt3d>> pairs = {
        {{0, 0, 0}, {1, 0, 0}},
        {{1 + tol / 2, 0, 1}, {2, 0, 0}},
        {{-tol / 2, -tol / 2, 2}, {0, 5, 0}},
        {{3, 3, 0}, {6, 6, 0}},
        {{3 + 1.8 * tol, 3, 0}, {4, 4, 0}},
        {{3 + 0.9 * tol, 3, 0}, {9, 9, 0}},
        {{7, 7, 0}, {7, 8, 0}},
        {{4, 4, 0}, {2, 0, 0}},
        {{5, 5, 0}, {5, 5, 0}},
    };
    yvd_test::FeatureCoverage walked;
    yvd_test::FeatureCoverage gridded;
    for (yvd_test::FeatureCoverage *coverage : {&walked, &gridded})
        coverage->Node({7, 7, 0});
    feSetActiveCoverage(walked.get(), false);
    feArcsBetweenPoints grid(*gridded.get());
    for (const auto &[from, to] : pairs) {
        const farcrec *plain = feAddArcBetweenPoints(from, to);
        const farcrec *fast = grid.Add(from, to);
        ASSERT_EQ(plain == nullptr, fast == nullptr) << from.x << " " << to.x;
        if (!plain)
            continue;
        for (int end = 0; end < 2; ++end)
            EXPECT_EQ(plain->node[end]->location, fast->node[end]->location) << from.x;
    }
    EXPECT_EQ(walked->NumNodes(), gridded->NumNodes());
    EXPECT_EQ(walked->arclist.numfarcs, gridded->arclist.numfarcs);
    EXPECT_EQ(gridded->NumNodes(), 11);
    feSetActiveCoverage(nullptr, false);
}

#include "source/Feature/ArcBetweenPoints.h"

#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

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

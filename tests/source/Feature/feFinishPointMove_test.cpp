#include "source/Feature/feFinishPointMove.h"

#include "shared/feature/FeatureAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

namespace {

class FinishPointMoveTest : public ::testing::Test {
  protected:
    FinishPointMoveTest() { dpClearDisplayFlags(); }
    ~FinishPointMoveTest() override { dpClearDisplayFlags(); }

    yvd_test::FeatureCoverage coverage;
};

TEST_F(FinishPointMoveTest, TheArcsOfAMovedNodeOrVertexPutTheirLabelsAgain) {
    fpointrec *start = coverage.Node({0, 0, 0});
    fpointrec *end = coverage.Node({10, 0, 0});
    farcrec *straight = coverage.Joined(start, end, {});
    farcrec *bent = coverage.Joined(end, coverage.Node({30, 10, 0}), {{20, 10, 0}});
    end->location = {10, 10, 0};
    feFinishPointMove(end);
    EXPECT_EQ(straight->labelloc, Pt3d(5, 5, 0));
    // Half way along (10, 10), (20, 20), (30, 10).
    fpointrec *vertex = bent->points->fpoint;
    vertex->location = {20, 20, 0};
    feFinishPointMove(vertex);
    EXPECT_EQ(bent->labelloc, Pt3d(20, 20, 0));
}

TEST_F(FinishPointMoveTest, FeatureListsAreRebuiltAndTheRainGageListsForRainGages) {
    fpointrec *point = coverage.Node({0, 0, 0});
    feFinishPointMove(point);
    EXPECT_TRUE(dpGetDisplayFlag(68));
    EXPECT_TRUE(dpGetDisplayFlag(73));
    EXPECT_FALSE(dpGetDisplayFlag(77));
    ASSERT_TRUE(coverage->atts);
    coverage->atts->coverageType = 11;
    feFinishPointMove(point);
    EXPECT_TRUE(dpGetDisplayFlag(77));
}

} // namespace

#include "source/terrain/grid2d/sbStreamBoundary.h"

#include "shared/feature/FeatureAttributes.h"
#include "source/Feature/FeatureTypeNames.h"
#include "support/FeatureCoverage.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Channel arcs over a flat grid at elevation 7 of 10 x 10 cells of 10.
class StreamBanks : public ::testing::Test {
  protected:
    StreamBanks() : surface(10, 10, std::vector<float>(100, 7.0f), {}, 10, 10) {}

    farcrec *Channel(const std::vector<Pt3d> &points) {
        farcrec *arc = features.Arc(points);
        arc->atts->type = trapezoidstreamarc;
        return arc;
    }

    simplecoveragerec Build() {
        simplecoveragerec banks;
        sbCollectChannelArcs(banks, features.get());
        sbBuildSides(banks, &surface.frame);
        return banks;
    }

    yvd_test::BoundGridFrame surface;
    yvd_test::FeatureCoverage features;
};

void ExpectPlanPoint(const Pt3d &point, double x, double y) {
    EXPECT_NEAR(point.x, x, 1e-9);
    EXPECT_NEAR(point.y, y, 1e-9);
}

TEST_F(StreamBanks, AStraightArcGetsTwoParallelBanksCappedAtBothEnds) {
    Channel({{10, 50, 100}, {50, 50, 100}, {90, 50, 100}});
    // Other arcs have no banks.
    features.Arc({{10, 10}, {90, 10}});
    const simplecoveragerec banks = Build();
    ASSERT_EQ(banks.arcs.size(), 1u);
    const simplearcrec &arc = *banks.arcs.front();
    EXPECT_EQ(arc.halfWidth, 10);
    const auto left = sbSideLineSegments(*arc.leftSide);
    ASSERT_EQ(left.size(), 2u);
    ExpectPlanPoint(left[0].first, 10, 60);
    ExpectPlanPoint(left[0].second, 50, 60);
    ExpectPlanPoint(left[1].second, 90, 60);
    const auto right = sbSideLineSegments(*arc.rightSide);
    ASSERT_EQ(right.size(), 2u);
    ExpectPlanPoint(right[0].first, 10, 40);
    ExpectPlanPoint(right[1].second, 90, 40);
    // The banks follow the grid, not the arc's own z.
    for (const auto &segment : left) {
        EXPECT_DOUBLE_EQ(segment.first.z, 7);
        EXPECT_DOUBLE_EQ(segment.second.z, 7);
    }
    ASSERT_EQ(banks.nodes.size(), 2u);
    for (const auto &node : banks.nodes) {
        std::pair<Pt3d, Pt3d> cap;
        ASSERT_TRUE(sbNodeCap(*node, cap));
        ExpectPlanPoint(cap.first, node->location.x, 60);
        ExpectPlanPoint(cap.second, node->location.x, 40);
    }
}

TEST_F(StreamBanks, ArcsMeetingInALineShareTheirBanksEndPoints) {
    Channel({{10, 50}, {30, 50}, {50, 50}});
    Channel({{50, 50}, {70, 50}, {90, 50}});
    const simplecoveragerec banks = Build();
    ASSERT_EQ(banks.arcs.size(), 2u);
    const simplearcrec &first = *banks.arcs[0];
    const simplearcrec &second = *banks.arcs[1];
    ExpectPlanPoint(first.leftSide->points.back(), 50, 60);
    EXPECT_EQ(first.leftSide->points.back(), second.leftSide->points.front());
    ExpectPlanPoint(first.rightSide->points.back(), 50, 40);
    EXPECT_EQ(first.rightSide->points.back(), second.rightSide->points.front());
    // No cap where they meet.
    std::pair<Pt3d, Pt3d> cap;
    int caps = 0;
    for (const auto &node : banks.nodes)
        caps += sbNodeCap(*node, cap) ? 1 : 0;
    EXPECT_EQ(caps, 2);
    EXPECT_EQ(sbSideLineSegments(*first.leftSide).size(), 2u);
}

TEST_F(StreamBanks, AJunctionHidesTheBanksPointsInsideIt) {
    // Two arcs meeting at (100, 0) at about 58 degrees: the banks between
    // them meet about 20.6 from the node.
    Channel({{0, 0}, {70, 0}, {90, 0}, {100, 0}});
    Channel({{100, 0}, {95, 8}, {85, 24}, {50, 80}});
    const simplecoveragerec banks = Build();
    const simplearcrec &first = *banks.arcs[0];
    const simplearcrec &second = *banks.arcs[1];
    EXPECT_EQ(first.leftSide->visible, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(second.leftSide->visible, (std::vector<bool>{true, false, true, true}));
    // The shown slots still join into one line, ending at the shared corner.
    const auto segments = sbSideLineSegments(*first.leftSide);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1].second, second.leftSide->points.front());
    EXPECT_NEAR(std::hypot(segments[1].second.x - 100, segments[1].second.y),
                10 / std::sin(std::acos(5 / std::sqrt(89.0)) / 2), 1e-9);
}

TEST(sbOffsetCorner, ParallelAndVerticalSegmentsHaveCornersOnTheShiftedLines) {
    // A right-angle turn: left of x then left of y.
    const Pt3d turn = sbOffsetCorner(Pt3d(0, 0), Pt3d(10, 0, 3), Pt3d(10, 10), 2, 2);
    ExpectPlanPoint(turn, 8, 2);
    EXPECT_EQ(turn.z, 3);
    // Vertical then sloped, with different offsets.
    const Pt3d vertical = sbOffsetCorner(Pt3d(0, 0), Pt3d(0, 10), Pt3d(10, 20), 1, 0);
    ExpectPlanPoint(vertical, -1, 9);
    // Straight on: the mean offset to the left.
    ExpectPlanPoint(sbOffsetCorner(Pt3d(0, 0), Pt3d(5, 5), Pt3d(10, 10), 2, 4),
                    5 - 3 / std::sqrt(2.0), 5 + 3 / std::sqrt(2.0));
}

} // namespace

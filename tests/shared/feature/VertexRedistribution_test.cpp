#include "shared/feature/VertexRedistribution.h"

#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

#include <cmath>

using yvd_test::FeatureCoverage;

namespace {

std::vector<double> VertexXs(const farcrec *a_arc) {
    std::vector<double> xs;
    for (const fpointptrrec *e = a_arc->points; e; e = e->next)
        xs.push_back(e->fpoint->location.x);
    return xs;
}

void ExpectNear(const std::vector<double> &a_expected, const std::vector<double> &a_actual) {
    ASSERT_EQ(a_expected.size(), a_actual.size());
    for (size_t i = 0; i < a_expected.size(); ++i)
        EXPECT_NEAR(a_expected[i], a_actual[i], 1e-6) << i;
}

} // namespace

TEST(VertexRedistribution, CountWithBiasOnAStraightArc) {
    const double g = std::cbrt(2.0);
    // Segments a, a g, a g^2 and the one before the end; a (1 + g + g^2 + g^3) = 10.
    const double a = 10.0 / (1 + g + g * g + 2.0);
    const double b = 10.0 / (2.0 + 2.0 / g + 2.0 / (g * g) + 1.0) * 2.0;
    const struct {
        double bias;
        std::vector<double> xs;
    } cases[] = {{1.0, {2.5, 5, 7.5}},
                 {2.0, {a, a + a * g, a + a * g + a * g * g}},
                 {0.5, {b, b + b / g, b + b / g + b / (g * g)}}};
    for (const auto &c : cases) {
        FeatureCoverage coverage;
        farcrec *arc = coverage.Arc({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}});
        const int count = 4;
        ASSERT_TRUE(feRedistributeArcVertices(arc, &count, nullptr, c.bias, false, false, 1.0));
        ExpectNear(c.xs, VertexXs(arc));
        EXPECT_EQ(5, coverage->nodelist.numfpoints) << c.bias;
    }
}

TEST(VertexRedistribution, SecondBiasGradesEachHalf) {
    for (int count : {4, 3}) {
        FeatureCoverage coverage;
        farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
        ASSERT_TRUE(feRedistributeArcVertices(arc, &count, nullptr, 1.0, false, true, 1.0));
        ExpectNear({2.5, 5, 7.5}, VertexXs(arc));
    }
}

TEST(VertexRedistribution, SpacingGivesRoundedSegmentCount) {
    FeatureCoverage coverage;
    farcrec *open = coverage.Arc({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    const double spacing = 3.0;
    ASSERT_TRUE(feRedistributeArcVertices(open, nullptr, &spacing, 1.0, false, false, 1.0));
    ExpectNear({10.0 / 3, 20.0 / 3}, VertexXs(open));

    farcrec *closed = coverage.Arc({{20, 0, 0}, {22, 0, 0}, {21, 1, 0}, {20, 0, 0}});
    const double wide = 5.0;
    ASSERT_TRUE(feRedistributeArcVertices(closed, nullptr, &wide, 1.0, false, false, 1.0));
    EXPECT_EQ(2, closed->NumVertices());
}

TEST(VertexRedistribution, SmoothingLeavesThePolyline) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    const int count = 4;
    ASSERT_TRUE(feRedistributeArcVertices(arc, &count, nullptr, 1.0, true, false, 1.0));
    ASSERT_EQ(3, arc->NumVertices());
    const Pt3d quarter = arc->points->fpoint->location;
    // On the old polyline the first quarter point would have y == x.
    EXPECT_GT(std::fabs(quarter.y - quarter.x), 1e-3);
}

TEST(VertexRedistribution, MinMaxAndRefusals) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    ASSERT_TRUE(feRedistributeArcMinMax(arc, 4.0, 1.0, false));
    // Four segments growing from 1 to 4 sum to 9.1, five to 11.2; shrinking
    // alike: five segments, the last four times the first.
    ASSERT_EQ(4, arc->NumVertices());
    const std::vector<double> xs = VertexXs(arc);
    EXPECT_NEAR(4.0, (10.0 - xs[3]) / xs[0], 1e-9);

    // 1e10 segments of 1e-9.
    EXPECT_FALSE(feRedistributeArcMinMax(arc, 1e-9, 1e-9, false));
    const int tooMany = kMaxRedistributedSegments + 1;
    EXPECT_FALSE(feRedistributeArcVertices(arc, &tooMany, nullptr, 1.0, false, false, 1.0));
    EXPECT_EQ(4, arc->NumVertices());
}

TEST(VertexRedistribution, FailureIsReportedWithTheArcId) {
    std::vector<std::string> shown;
    gnGetMessageHooks().showMessage = [&shown](int, const std::string &text) {
        shown.push_back(text);
    };
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    arc->SetSelected(1);
    RedistributeSettings &settings = feGetRedistributeSettings();
    const RedistributeSettings saved = settings;
    settings.method = 1;
    settings.segmentCount = kMaxRedistributedSegments + 1;
    feRedistributeSelectedArcs(coverage.get());
    settings = saved;
    gnGetMessageHooks() = gnMessageHooks();
    EXPECT_EQ(std::vector<std::string>{"Error redistributing arc id: " + std::to_string(arc->id) +
                                       ". This might be a invalid arc. One possible solution "
                                       "might be to run a clean. 'Feature Objects->Clean...'"},
              shown);
}

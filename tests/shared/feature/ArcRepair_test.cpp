#include "shared/feature/ArcRepair.h"

#include "shared/feature/coveragerec.h"
#include "support/ExpectNearPoint.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::ExpectNearPoint;
using yvd_test::FeatureCoverage;

namespace {

// The number of arc ends at the node standing at the location, -1 when no
// node stands there.
int ArcEndsAt(const FeatureCoverage &a_coverage, const Pt3d &a_at) {
    for (const fpointrec *point = a_coverage->nodelist.list; point; point = point->next) {
        if (point->node && point->location == a_at) {
            int ends = 0;
            for (const farcptrrec *e = point->node->arclist; e; e = e->next)
                ++ends;
            return ends;
        }
    }
    return -1;
}

} // namespace

TEST(ArcRepair, FigureEightSplitsAtItsCrossingIntoArcsMeetingAtOneNode) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 10, 4}, {10, 0, 0}, {0, 10, 0}});
    EXPECT_EQ(1, feSplitArcSelfIntersection(arc));
    EXPECT_EQ(0, feSplitArcSelfIntersection(coverage->arclist.tail));
    EXPECT_EQ(3, coverage.Arcs());
    // The node made on the later segment survives, with that segment's z.
    EXPECT_EQ(4, ArcEndsAt(coverage, {5, 5, 0}));
    EXPECT_EQ(2, coverage.Vertices());
}

TEST(ArcRepair, CrossingAtAnExistingVertexReusesIt) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {5, 5, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}});
    EXPECT_EQ(1, feSplitArcSelfIntersection(arc));
    int pointsAtCrossing = 0;
    for (const fpointrec *point = coverage->nodelist.list; point; point = point->next)
        pointsAtCrossing += point->location.x == 5 && point->location.y == 5 ? 1 : 0;
    EXPECT_EQ(1, pointsAtCrossing);
    EXPECT_EQ(4, ArcEndsAt(coverage, {5, 5, 0}));
}

TEST(ArcRepair, ClosedArcWithOneVertexBecomesAStraightArc) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {5, 5, 0}, {0, 0, 0}});
    farcrec *kept = coverage.Arc({{20, 0, 0}, {25, 5, 0}, {30, 0, 0}, {20, 0, 0}});
    EXPECT_EQ(1, feRemoveDegenerateLoops(coverage.get()));
    ASSERT_EQ(2, coverage.Arcs());
    const farcrec *straight = coverage->arclist.tail;
    EXPECT_EQ(nullptr, straight->points);
    EXPECT_EQ(Pt3d(5, 5, 0), straight->node[0]->location);
    EXPECT_EQ(Pt3d(0, 0, 0), straight->node[1]->location);
    EXPECT_EQ(2, kept->NumVertices());
}

TEST(ArcRepair, DanglingArcsShorterThanTheMinimumGo) {
    FeatureCoverage coverage;
    fpointrec *a = coverage.Node({0, 0, 0});
    fpointrec *b = coverage.Node({10, 0, 0});
    fpointrec *c = coverage.Node({10, 0.05, 0});
    fpointrec *d = coverage.Node({20, 0, 0});
    farcrec *longArc = coverage.Joined(a, b, {});
    coverage.Joined(b, c, {}); // dangles from b, 0.05 long
    // A triangle of short arcs: every node has two arcs.
    fpointrec *t1 = coverage.Node({50, 0, 0}), *t2 = coverage.Node({50.01, 0, 0}),
              *t3 = coverage.Node({50, 0.01, 0});
    coverage.Joined(t1, t2, {});
    coverage.Joined(t2, t3, {});
    coverage.Joined(t3, t1, {});
    // Closed arcs at b: one shorter than the minimum, one exactly as long.
    coverage.Joined(b, b, {{10, -0.01, 0}, {10.01, -0.01, 0}});
    coverage.Joined(d, d, {{20, 0.05, 0}});
    const int before = coverage.Arcs();
    EXPECT_EQ(2, feRemoveDanglingArcs(0.1, coverage.get()));
    EXPECT_EQ(before - 2, coverage.Arcs());
    EXPECT_EQ(longArc, coverage->arclist.list);
    EXPECT_EQ(-1, ArcEndsAt(coverage, {10, 0.05, 0}));
}

TEST(ArcRepair, ClosedArcLosingItsVerticesCollapses) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 0, 0}});
    EXPECT_FALSE(feRemoveVertexFromArc(arc->points, arc, coverage.get()));
    ASSERT_EQ(1, arc->NumVertices());
    EXPECT_NE(nullptr, arc->points->fpoint->node);
    ExpectNearPoint(arc->points->fpoint->location, {5, 5, 0}, 0);

    farcrec *small = coverage.Arc({{20, 0, 0}, {25, 0, 0}, {20, 0, 0}});
    EXPECT_TRUE(feRemoveVertexFromArc(small->points, small, coverage.get()));
    EXPECT_EQ(1, coverage.Arcs());
    EXPECT_EQ(-1, ArcEndsAt(coverage, {20, 0, 0}));
}

TEST(ArcRepair, DeletingSelectedArcsStopsAtTheCount) {
    FeatureCoverage coverage;
    for (int k = 0; k < 4; ++k)
        coverage.Arc({{0, k * 10.0, 0}, {10, k * 10.0, 0}})->SetSelected(k != 1);
    feDeleteSelectedArcs(2, coverage.get());
    EXPECT_EQ(2, coverage.Arcs());
    EXPECT_EQ((std::vector<std::int32_t>{2, 4}), coverage.ArcIds());
    EXPECT_EQ(4, coverage.Nodes());
}

TEST(ArcRepair, DegenerateFeaturesGo) {
    FeatureCoverage coverage;
    fpointrec *node = coverage.Node({0, 0, 0});
    coverage.Joined(node, node, {});
    farcrec *kept = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    fpolyrec *empty = nullptr;
    feNewFeaturePoly(coverage.get(), empty);
    feRemoveDegenerateFeatures(coverage.get());
    EXPECT_EQ(std::vector<std::int32_t>{kept->id}, coverage.ArcIds());
    EXPECT_EQ(1, coverage->polylist.numfpolys);
}

#include "shared/feature/ArcIntersection.h"

#include "shared/feature/coveragerec.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

namespace {

struct Topology {
    int arcs, nodes, vertices;
    bool operator==(const Topology &) const = default;
};

Topology TopologyOf(const FeatureCoverage &a_coverage) {
    return {a_coverage.Arcs(), a_coverage.Nodes(), a_coverage.Vertices()};
}

void PrintTo(const Topology &a_t, std::ostream *a_os) {
    *a_os << a_t.arcs << " arcs, " << a_t.nodes << " nodes, " << a_t.vertices << " vertices";
}

} // namespace

TEST(ArcIntersection, TJunctionJoinsInEitherOrder) {
    for (bool stemFirst : {true, false}) {
        FeatureCoverage coverage;
        const std::vector<Pt3d> stem{{597.5, 7.5, 0}, {620, 0, 0}};
        const std::vector<Pt3d> bar{{415, 0, 0}, {650, 0, 0}};
        coverage.Arc(stemFirst ? stem : bar);
        coverage.Arc(stemFirst ? bar : stem);
        feIntersectArcs(coverage.get(), 1e-6);
        EXPECT_EQ((Topology{3, 4, 0}), TopologyOf(coverage)) << "stem first " << stemFirst;
    }
}

TEST(ArcIntersection, OverlappingArcsBetweenSharedNodes) {
    struct Case {
        const char *name;
        Pt3d start, end;
        std::vector<Pt3d> vertices;
        Topology expected;
    };
    // The far case: about 1 000 long near x = 6.74e6, its vertex 2.5e-6 off
    // the straight line.
    const Pt3d farStart(6740000.0, 2000000.0, 0), farEnd(6740600.0, 2000800.0, 0);
    const Pt3d farMiddle(6740300.0 + 2.0e-6, 2000400.0 - 1.5e-6, 0);
    const std::vector<Case> cases{
        {"one vertex", {0, 0, 0}, {10, 0, 0}, {{5, 0, 0}}, {2, 3, 0}},
        {"two vertices", {0, 0, 0}, {10, 0, 0}, {{3, 0, 0}, {6, 0, 0}}, {3, 4, 0}},
        {"far from the origin", farStart, farEnd, {farMiddle}, {2, 3, 0}},
    };
    for (const Case &c : cases) {
        FeatureCoverage coverage;
        fpointrec *start = coverage.Node(c.start);
        fpointrec *end = coverage.Node(c.end);
        coverage.Joined(start, end, {});
        coverage.Joined(start, end, c.vertices);
        feIntersectArcs(coverage.get(), 1e-5);
        EXPECT_EQ(c.expected, TopologyOf(coverage)) << c.name;
    }
}

TEST(ArcIntersection, CrossingArcsGetANodeWhereTheyCross) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {10, 10, 0}});
    coverage.Arc({{0, 10, 0}, {10, 0, 0}});
    EXPECT_EQ(1, feIntersectArcs(coverage.get(), 1e-6));
    EXPECT_EQ((Topology{4, 5, 0}), TopologyOf(coverage));
}

TEST(ArcIntersection, LineGridSplitsAtEveryCrossing) {
    const int k = 6;
    FeatureCoverage coverage;
    for (int i = 1; i <= k; ++i) {
        coverage.Arc({{0, double(i), 0}, {k + 1.0, double(i), 0}});
        coverage.Arc({{double(i), 0, 0}, {double(i), k + 1.0, 0}});
    }
    EXPECT_EQ(k * k, feIntersectArcs(coverage.get(), 1e-6));
    EXPECT_EQ((Topology{2 * k * (k + 1), k * k + 4 * k, 0}), TopologyOf(coverage));
}

TEST(ArcIntersection, ZeroLengthArcMetByThePassGoes) {
    FeatureCoverage coverage;
    fpointrec *node = coverage.Node({0, 0, 0});
    coverage.Joined(node, node, {});
    coverage.Arc({{20, 0, 0}, {30, 0, 0}});
    feIntersectArcs(coverage.get(), 1e-6);
    EXPECT_EQ(1, coverage.Arcs());
}

TEST(ArcIntersection, SelectedPassLeavesUnselectedArcsAlone) {
    FeatureCoverage coverage;
    EXPECT_EQ(0, feIntersectSelectedArcs(coverage.get(), 1e-6));
    farcrec *bar = coverage.Arc({{0, 5, 0}, {10, 5, 0}});
    farcrec *stem = coverage.Arc({{3, 0, 0}, {3, 10, 0}});
    farcrec *other = coverage.Arc({{7, 0, 0}, {7, 10, 0}});
    EXPECT_EQ(0, feIntersectSelectedArcs(coverage.get(), 1e-6));
    EXPECT_EQ(3, coverage.Arcs());

    bar->SetSelected(1);
    stem->SetSelected(1);
    feIntersectSelectedArcs(coverage.get(), 1e-6);
    EXPECT_EQ(5, coverage.Arcs());
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        EXPECT_EQ(arc == other ? 0 : 1, arc->selected) << "arc " << arc->id;
    EXPECT_EQ(nullptr, other->points);
    EXPECT_EQ(nullptr, other->node[0]->node->arclist->next);
}

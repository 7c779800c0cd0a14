#include "shared/feature/FeatureCleaning.h"

#include "shared/feature/coveragerec.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::EndsAtNode;
using yvd_test::FeatureCoverage;

namespace {

int PointsAt(const fpointrec *a_list, double a_x, double a_y) {
    int count = 0;
    for (const fpointrec *point = a_list; point; point = point->next)
        count += point->location.x == a_x && point->location.y == a_y ? 1 : 0;
    return count;
}

} // namespace

TEST(FeatureCleaning, DistinctPointsStayAsTheyAre) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {5, 1, 0}, {10, 0, 0}});
    coverage.Arc({{0, 5, 0}, {10, 5, 0}});
    EXPECT_TRUE(feSnapNodes(1e-4, coverage.get()));
    EXPECT_EQ(2, coverage.Arcs());
    EXPECT_EQ(4, coverage.Nodes());
    EXPECT_EQ(1, coverage.Vertices());
    EXPECT_FALSE(coverage->HasVertexArcIndex());
}

TEST(FeatureCleaning, ConsecutiveCoincidentVerticesOfOneArcBecomeOne) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {5, 0, 0}, {5, 0.00005, 0}, {10, 0, 0}});
    EXPECT_TRUE(feSnapNodes(1e-4, coverage.get()));
    EXPECT_EQ(1, coverage.Arcs());
    EXPECT_EQ(1, coverage.Vertices());
    EXPECT_EQ(Pt3d(5, 0, 0), coverage->arclist.list->points->fpoint->location);
}

TEST(FeatureCleaning, CoincidentPointsMergeIntoTheFirstOfThem) {
    FeatureCoverage coverage;
    // Vertices of two arcs at (5, 5), a second z showing that only the plan
    // counts; a free point on a node and one on a vertex.
    coverage.Arc({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    coverage.Arc({{0, 10, 0}, {5, 5.00001, 3}, {10, 10, 0}});
    coverage.Arc({{20, 0, 0}, {25, 5, 0}, {30, 0, 0}});
    fpointrec *onNode = nullptr, *onVertex = nullptr;
    const Pt3d nodeAt(20, 0, 7), vertexAt(25, 5, 0);
    feNewFeaturePoint(coverage.get(), onNode, 'p', &nodeAt);
    feNewFeaturePoint(coverage.get(), onVertex, 'p', &vertexAt);

    EXPECT_TRUE(feSnapNodes(1e-4, coverage.get()));
    EXPECT_EQ(0, coverage->pointlist.numfpoints);
    EXPECT_EQ(0, coverage.Vertices());
    EXPECT_EQ(6, coverage.Arcs());
    EXPECT_EQ(1, PointsAt(coverage->nodelist.list, 5, 5));
    EXPECT_EQ(0, PointsAt(coverage->nodelist.list, 5, 5.00001));
    EXPECT_EQ(1, PointsAt(coverage->nodelist.list, 25, 5));
    for (const fpointrec *point = coverage->nodelist.list; point; point = point->next) {
        if (point->location.x == 5 && point->location.y == 5) {
            EXPECT_EQ(4, EndsAtNode(point));
        }
    }
}

TEST(FeatureCleaning, SelectedNodeSnapsOntoAGivenVertex) {
    FeatureCoverage coverage;
    farcrec *left = coverage.Arc({{0, 1, 0}, {1, 1, 0}});
    farcrec *right = coverage.Arc({{2, 0, 0}, {2, 1, 0}, {2, 2, 0}});
    left->node[1]->selected = 1;
    fpointrec *target = right->points->fpoint;
    EXPECT_FALSE(feSnapSelectedNodes(coverage.get(), nullptr));
    EXPECT_EQ(2, coverage.Arcs());

    EXPECT_TRUE(feSnapSelectedNodes(coverage.get(), target));
    EXPECT_EQ(3, coverage.Arcs());
    EXPECT_EQ(0, coverage.Vertices());
    EXPECT_EQ(Pt3d(2, 1, 0), left->node[1]->location);
}

TEST(FeatureCleaning, SelectedFreePointTargetBecomesANode) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {4, 0, 0}});
    arc->node[1]->selected = 1;
    fpointrec *free = nullptr, *alsoSelected = nullptr;
    const Pt3d at(5, 0, 0), other(9, 9, 0);
    feNewFeaturePoint(coverage.get(), free, 'p', &at);
    feNewFeaturePoint(coverage.get(), alsoSelected, 'p', &other);
    alsoSelected->selected = 1;
    EXPECT_TRUE(feSnapSelectedNodes(coverage.get(), free));
    EXPECT_EQ(0, coverage->pointlist.numfpoints);
    EXPECT_EQ(Pt3d(5, 0, 0), arc->node[1]->location);
    EXPECT_EQ(2, coverage.Nodes());
}

TEST(FeatureCleaning, NothingSelectedOnlyRemovesDuplicateArcs) {
    FeatureCoverage coverage;
    fpointrec *a = coverage.Node({0, 0, 0}), *b = coverage.Node({1, 0, 0});
    coverage.Joined(a, b, {});
    coverage.Joined(b, a, {});
    EXPECT_TRUE(feSnapSelectedNodes(coverage.get(), nullptr));
    EXPECT_EQ(1, coverage.Arcs());
}

TEST(FeatureCleaning, OrphanedNodesGoFreePointsStay) {
    FeatureCoverage coverage;
    coverage.Node({0, 0, 0});
    coverage.Arc({{1, 0, 0}, {2, 0, 0}});
    fpointrec *free = nullptr;
    feNewFeaturePoint(coverage.get(), free, 'p', nullptr);
    coverage->RemoveOrphanedNodes();
    EXPECT_EQ(2, coverage.Nodes());
    EXPECT_EQ(1, coverage->pointlist.numfpoints);
}

TEST(FeatureCleaning, CleanRunsTheChosenSteps) {
    FeatureCoverage coverage;
    // Two arcs whose ends nearly meet, a short dangling arc and a crossing.
    coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    coverage.Arc({{10.00001, 0, 0}, {10, 10, 0}});
    coverage.Arc({{10, 10, 0}, {10.05, 10, 0}});
    coverage.Arc({{5, -5, 0}, {5, 5, 0}});
    feCleanCoverage(true, 1e-4, true, true, 0.1, false, false, coverage.get(), 1e-4);
    EXPECT_EQ(5, coverage.Arcs());
    EXPECT_EQ(1, PointsAt(coverage->nodelist.list, 10, 0));
    EXPECT_EQ(1, PointsAt(coverage->nodelist.list, 5, 0));
    EXPECT_EQ(0, PointsAt(coverage->nodelist.list, 10.05, 10));
}

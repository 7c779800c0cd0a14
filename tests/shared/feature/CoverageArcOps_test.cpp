#include "shared/feature/CoverageArcOps.h"

#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonBuilding.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

TEST(CoverageArcOps, DuplicateArcsGoAndTheEarlierStays) {
    FeatureCoverage coverage;
    fpointrec *a = coverage.Node({0, 0, 0});
    fpointrec *b = coverage.Node({1, 0, 0});
    farcrec *first = nullptr, *reversed = nullptr, *same = nullptr;
    for (farcrec **arc : {&first, &reversed, &same}) {
        feNewFeatureArc(coverage.get(), *arc);
        (*arc)->node[0] = arc == &reversed ? b : a;
        (*arc)->node[1] = arc == &reversed ? a : b;
        feLinkArcToNodes(*arc);
    }
    // Through different vertex records at one place: not duplicates.
    farcrec *bent = coverage.Arc({{0, 0, 0}, {0.5, 1, 0}, {1, 0, 0}});
    farcrec *alsoBent = coverage.Arc({{0, 0, 0}, {0.5, 1, 0}, {1, 0, 0}});
    feMergeNodes(bent->node[0], a, {});
    feMergeNodes(bent->node[1], b, {});
    feMergeNodes(alsoBent->node[0], a, {});
    feMergeNodes(alsoBent->node[1], b, {});
    feRemoveDuplicateArcs(coverage.get(), true);
    std::vector<const farcrec *> left;
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        left.push_back(arc);
    // The arc linked last is the first at the nodes.
    EXPECT_EQ((std::vector<const farcrec *>{same, bent, alsoBent}), left);
}

TEST(CoverageArcOps, NodeBecomingAPointTakesItsArcsAndTheirOrphanNodes) {
    FeatureCoverage coverage;
    fpointrec *hub = coverage.Node({0, 0, 5});
    fpointrec *kept = coverage.Node({0, 9, 0});
    farcrec *keptArc = coverage.Arc({{0, 9, 0}, {9, 9, 0}});
    feMergeNodes(keptArc->node[0], kept, {});
    for (fpointrec *end : {coverage.Node({1, 0, 0}), coverage.Node({0, 1, 0}), kept})
        feNewArcBetweenNodes(coverage.get(), hub, end);
    hub->selected = 1;
    fpointrec *point = hub;
    feSwitchPointNode(coverage.get(), point, false);
    EXPECT_EQ('p', point->kind);
    EXPECT_EQ(Pt3d(0, 0, 5), point->location);
    EXPECT_EQ(1, point->selected);
    EXPECT_EQ(point, coverage->pointlist.list);
    EXPECT_EQ(1, coverage->arclist.numfarcs);
    EXPECT_EQ(keptArc, coverage->arclist.list);
    EXPECT_EQ(2, coverage->nodelist.numfpoints);

    feSwitchPointNode(coverage.get(), point, true);
    EXPECT_EQ('n', point->kind);
    EXPECT_EQ(0, coverage->pointlist.numfpoints);
    EXPECT_EQ(3, coverage->nodelist.numfpoints);
}

TEST(CoverageArcOps, RemovingAPolygonNextToTheUniversalOneWaitsWhileSuppressed) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
    farcrec *inner = coverage.Arc({{2, 2, 0}, {2, 8, 0}, {8, 8, 0}, {2, 2, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    fpolyrec *poly = coverage->polylist.list->next;
    feSuppressUniversalPolygonUpdate();
    feUniversalPolygonSwitches().allow = false;
    feUnlinkPoly(coverage.get(), poly);
    EXPECT_EQ(nullptr, poly);
    EXPECT_TRUE(feUniversalPolygonSwitches().allow);
    EXPECT_EQ(nullptr, coverage->polylist.list->inner);
    // The update lowers the switch; the universal polygon's hole is now the
    // inner ring, the only arc that still bounds a polygon.
    feUpdateUniversalPolygon(coverage.get());
    EXPECT_FALSE(feUniversalPolygonSwitches().suppress);
    EXPECT_EQ(2, coverage->polylist.numfpolys);
    ASSERT_NE(nullptr, coverage->polylist.list->inner);
    EXPECT_TRUE(coverage->polylist.list->InnerHoldsArc(inner));
    EXPECT_EQ(nullptr, coverage->polylist.list->inner->next);
}

TEST(CoverageArcOps, ClearingKeepsADefaultPolygonUnlessAsked) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {0, 0, 0}});
    fpointrec *point = nullptr;
    feNewFeaturePoint(coverage.get(), point, 'p', nullptr);
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    feClearCoverage(coverage.get(), 0, false);
    EXPECT_EQ(1, coverage->polylist.numfpolys);
    EXPECT_EQ(0, coverage->polylist.list->id);
    EXPECT_EQ(0, coverage->arclist.numfarcs);
    EXPECT_EQ(0, coverage->nodelist.numfpoints);
    EXPECT_EQ(0, coverage->pointlist.numfpoints);
    EXPECT_EQ(-1, feComputeMaxPointOrNodeId(coverage.get(), true));
    feClearCoverage(coverage.get(), 0, true);
    EXPECT_EQ(0, coverage->polylist.numfpolys);
    feResetPolygons(coverage.get());
    EXPECT_EQ(1, coverage->polylist.numfpolys);
}

TEST(CoverageArcOps, DeletingTheActiveCoverageActivatesTheFirst) {
    zyl::coveragelisttype list;
    zyl::coveragerec *first = feNewFeatureCoverage(&list, false, nullptr, false, "a", -1);
    zyl::coveragerec *second = feNewFeatureCoverage(&list, false, nullptr, false, "b", -1);
    feSetActiveCoverage(second, false);
    feFreeCoverage(second, &list);
    EXPECT_EQ(nullptr, second);
    EXPECT_EQ(first, feGetActiveCoverage());
    EXPECT_EQ(1, list.count);
    // Not in the list: deleted all the same, the list unchanged.
    zyl::coveragerec *stray = feNewFeatureCoverage(nullptr, false, nullptr, false, "c", -1);
    feDeleteCoverage(stray, &list);
    EXPECT_EQ(1, list.count);
    feDeleteCoverage(first, &list);
    EXPECT_EQ(0, list.count);
    EXPECT_EQ(nullptr, feGetActiveCoverage());
}

TEST(CoverageArcOps, OtherArcsAtANodeAndArcPoints) {
    FeatureCoverage coverage;
    farcrec *closed = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
    fpointrec *node = closed->node[0];
    farcrec *other = feNewArcBetweenNodes(coverage.get(), node, coverage.Node({5, 0, 0}));
    std::vector<farcrec *> arcs;
    feGetOtherArcsAtNode(other, arcs, node);
    EXPECT_EQ((std::vector<farcrec *>{closed}), arcs);
    feGetOtherArcsAtNode(nullptr, arcs, node);
    EXPECT_EQ(2u, arcs.size());
    std::vector<Pt3d> points;
    int count = 0;
    feGetArcPoints(closed, points, &count);
    EXPECT_EQ(4, count);
    EXPECT_EQ(points.front(), points.back());
}

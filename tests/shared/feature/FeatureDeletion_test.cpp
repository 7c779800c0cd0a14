#include "shared/feature/FeatureDeletion.h"

#include "shared/feature/PolygonBuilding.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

TEST(FeatureDeletion, ArcWithOrphanNodesLeavesAnEmptyCoverage) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 10, 10}});
    ASSERT_EQ(1, coverage->arclist.numfarcs);
    ASSERT_EQ(2, coverage->nodelist.numfpoints);
    EXPECT_EQ(arc, arc->node[0]->node->arclist->farc);
    EXPECT_EQ(arc, arc->node[1]->node->arclist->farc);
    feDeleteArc(coverage.get(), arc, true);
    EXPECT_EQ(nullptr, arc);
    EXPECT_EQ(0, coverage->arclist.numfarcs);
    EXPECT_EQ(0, coverage->nodelist.numfpoints);
    EXPECT_EQ(nullptr, coverage->nodelist.list);
    EXPECT_EQ(nullptr, coverage->arclist.tail);
}

TEST(FeatureDeletion, ArcWithVerticesTakesThemAlong) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
    farcrec *kept = coverage.Arc({{3, 0, 0}, {4, 0, 0}});
    feRemoveArc(coverage.get(), arc, false);
    EXPECT_EQ(4, coverage->nodelist.numfpoints);
    EXPECT_EQ(0, coverage->NumVerts());
    EXPECT_EQ(kept, coverage->arclist.list);
    EXPECT_TRUE(coverage->arclist.idgaps);
}

TEST(FeatureDeletion, ArcOfAPolygonTakesThePolygonAndOfAGroupTheGroup) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
    farcrec *inner = coverage.Arc({{2, 2, 0}, {2, 8, 0}, {8, 8, 0}, {2, 2, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    ASSERT_EQ(3, coverage->polylist.numfpolys);
    inner->SetSelected(1);
    farcgrouprec *group = nullptr;
    feNewFeatureArcGroup(coverage.get(), group);
    // Both polygons it bounds go: the inner one and the ring it is a hole
    // of; the universal polygon is rebuilt around the arcs that still bound
    // a polygon, which are none.
    feRemoveArc(coverage.get(), inner, true);
    EXPECT_EQ(1, coverage->polylist.numfpolys);
    EXPECT_EQ(0, coverage->arcgrouplist.numfarcgroups);
    EXPECT_EQ(nullptr, coverage->polylist.list->inner);
}

TEST(FeatureDeletion, DeletingANodeBeforeAnotherNodeLeavesAnIdGap) {
    FeatureCoverage coverage;
    std::vector<fpointrec *> nodes(3);
    for (fpointrec *&node : nodes)
        feNewFeaturePoint(coverage.get(), node, 'n', nullptr);
    feDeleteFeaturePoint(&coverage->nodelist, nodes[2], 'n', nullptr);
    EXPECT_FALSE(coverage->nodelist.idgaps);
    feDeleteFeaturePoint(&coverage->nodelist, nodes[0], 'n', nullptr);
    EXPECT_TRUE(coverage->nodelist.idgaps);
    EXPECT_EQ(1, coverage->nodelist.numfpoints);
    EXPECT_EQ(nodes[1], coverage->nodelist.list);
    EXPECT_EQ(nodes[1], coverage->nodelist.tail);
}

TEST(FeatureDeletion, VertexLeavesItsArc) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
    fpointrec *vertex = arc->points->next->fpoint;
    feDeleteFeaturePoint(&coverage->nodelist, vertex, 'v', nullptr);
    EXPECT_EQ(nullptr, vertex);
    ASSERT_EQ(1, arc->NumVertices());
    EXPECT_EQ(Pt3d(1, 1, 0), arc->points->fpoint->location);
    EXPECT_EQ(3, coverage->nodelist.numfpoints);
}

TEST(FeatureDeletion, ArcsWithoutCoverage) {
    farcrec *arc = nullptr;
    feNewFeatureArc(nullptr, arc);
    feDeleteArc(nullptr, arc, false);
    EXPECT_EQ(nullptr, arc);

    // An arc of a coverage given without it still leaves its own lists.
    FeatureCoverage coverage;
    farcrec *owned = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    feRemoveArc(nullptr, owned, true);
    EXPECT_EQ(nullptr, coverage->arclist.list);
    EXPECT_EQ(0, coverage->arclist.numfarcs);
    EXPECT_EQ(0, coverage->nodelist.numfpoints);
}

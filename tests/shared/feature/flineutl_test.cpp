#include "shared/feature/flineutl.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

TEST(ArcQueries, LengthsAndLabelOfAStraightArc) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {3, 4, 12}});
    EXPECT_DOUBLE_EQ(5.0, feGetArcLength2D(arc));
    EXPECT_DOUBLE_EQ(13.0, arc->GetLength3D());
    EXPECT_EQ(Pt3d(1.5, 2, 6), arc->labelloc);

    farcrec *diagonal = coverage.Arc({{0, 0, 0}, {10, 10, 10}});
    EXPECT_EQ(Pt3d(5, 5, 5), diagonal->labelloc);
    diagonal->node[0]->location = Pt3d(-10, -10, -10);
    feComputeArcMidpoint(nullptr, diagonal);
    EXPECT_EQ(Pt3d(0, 0, 0), diagonal->labelloc);
}

TEST(ArcQueries, LabelWeighsSegmentsBySquaredPlanLength) {
    struct Case {
        std::vector<Pt3d> points;
        Pt3d label;
    };
    const std::vector<Case> cases{
        {{{0, 0, 0}, {1, 1, 1}, {9, 9, 9}, {10, 10, 10}}, {5, 5, 5}},
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {8, 8, 8}, {10, 10, 10}},
         {31 / 6.0, 31 / 6.0, 31 / 6.0}},
        {{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, {1 + 3 * 4 / 9.0, 0, 0}},
    };
    FeatureCoverage coverage;
    for (const Case &c : cases) {
        farcrec *arc = coverage.Arc(c.points);
        EXPECT_NEAR(c.label.x, arc->labelloc.x, 1e-12);
        EXPECT_NEAR(c.label.y, arc->labelloc.y, 1e-12);
        EXPECT_NEAR(c.label.z, arc->labelloc.z, 1e-12);
    }
}

TEST(ArcQueries, MpointsGrowPastTwenty) {
    FeatureCoverage coverage;
    std::vector<Pt3d> points;
    for (int i = 0; i < 27; ++i)
        points.emplace_back(i, i % 2, 0);
    farcrec *arc = coverage.Arc(points);
    ASSERT_EQ(25, arc->NumVertices());
    Pt3d *mpoints = nullptr;
    int count = 0;
    feGetArcMpoints(arc, mpoints, count);
    ASSERT_EQ(27, count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(points[i], mpoints[i]);
    delete[] mpoints;
    std::vector<fpointrec *> records;
    int recordCount = 0;
    arc->GetFpoints(records, &recordCount);
    EXPECT_EQ(27, recordCount);
    EXPECT_EQ(arc->node[1], records.back());
}

TEST(ArcQueries, SortingArcsByIdSetsIdGaps) {
    struct Case {
        std::vector<int> ids;
        bool gaps;
    };
    for (const Case &c :
         std::vector<Case>{{{5, 2, 3}, true}, {{1, 2, 3}, false}, {{2}, true}, {{2, 3}, false}}) {
        FeatureCoverage coverage;
        for (int id : c.ids)
            coverage.Arc({{0, 0, 0}, {1, static_cast<double>(id), 0}})->id = id;
        coverage->arclist.idgaps = c.gaps ? 0 : 1;
        ASSERT_EQ(1, feSortFeatureArcs(&coverage->arclist));
        std::vector<int> sorted = c.ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::vector<std::int32_t>(sorted.begin(), sorted.end()), coverage.ArcIds());
        EXPECT_EQ(c.gaps, coverage->arclist.idgaps != 0);
        EXPECT_EQ(nullptr, coverage->arclist.list->prev);
        EXPECT_EQ(nullptr, coverage->arclist.tail->next);
    }
}

TEST(ArcQueries, SortingPolygonsCountsThemWhateverTheCountSays) {
    FeatureCoverage coverage;
    for (int i = 0; i < 3; ++i) {
        fpolyrec *poly = nullptr;
        feNewFeaturePoly(coverage.get(), poly);
    }
    coverage->polylist.list->next->id = 7;
    coverage->polylist.numfpolys = 2;
    ASSERT_EQ(1, feSortFeaturePolys(&coverage->polylist));
    EXPECT_EQ(4, coverage->polylist.numfpolys);
    std::vector<std::int32_t> ids;
    for (fpolyrec *poly : coverage.Polys())
        ids.push_back(poly->id);
    EXPECT_EQ((std::vector<std::int32_t>{0, 2, 3, 7}), ids);
    EXPECT_TRUE(coverage->polylist.idgaps);
}

TEST(ArcQueries, SortingPointsPutsNodesFirstById) {
    FeatureCoverage coverage;
    fpointrec *a = nullptr, *seven = nullptr, *b = nullptr, *three = nullptr;
    feNewFeaturePoint(coverage.get(), a, 'v', nullptr);
    feNewFeaturePoint(coverage.get(), seven, 'n', nullptr);
    feNewFeaturePoint(coverage.get(), b, 'v', nullptr);
    feNewFeaturePoint(coverage.get(), three, 'n', nullptr);
    seven->node->id = 7;
    three->node->id = 3;
    feSortFeaturePoints(&coverage->nodelist);
    std::vector<fpointrec *> order;
    for (fpointrec *p = coverage->nodelist.list; p; p = p->next)
        order.push_back(p);
    EXPECT_EQ((std::vector<fpointrec *>{three, seven, a, b}), order);
    EXPECT_EQ(b, coverage->nodelist.tail);
}

TEST(ArcQueries, ReversingTwiceRestoresTheArc) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
    fpointrec *start = arc->node[0], *end = arc->node[1];
    arc->sides[1].direction = 0;
    const fpointrec *firstVertex = arc->points->fpoint;
    feReverseArc(arc);
    EXPECT_EQ(end, arc->node[0]);
    EXPECT_EQ(&arc->ends[0], end->node->arclist);
    EXPECT_EQ(Pt3d(2, 1, 0), arc->points->fpoint->location);
    EXPECT_EQ(nullptr, arc->points->prev);
    EXPECT_EQ(1, arc->sides[1].direction);
    EXPECT_EQ(kSideNotInLoop, arc->sides[0].direction);
    feReverseArc(arc);
    EXPECT_EQ(start, arc->node[0]);
    EXPECT_EQ(firstVertex, arc->points->fpoint);
    EXPECT_EQ(0, arc->sides[1].direction);
    arc->sides[1].direction = kSideNotInLoop;
}

TEST(ArcQueries, StreamTypesAndLoops) {
    for (int type = 0; type < 50; ++type) {
        const bool stream = type == 1 || type == 3 || type == 8 || type == 12 || type == 13 ||
                            type == 30 || type == 31 || type == 44 || type == 45;
        EXPECT_EQ(stream, feIsStreamArcType(type)) << type;
        EXPECT_EQ(type == 32, feIsLakeType(type)) << type;
    }
    EXPECT_FALSE(feArcIsStream(nullptr));

    FeatureCoverage coverage;
    feDefaultArcType() = 3;
    // A ring a -> b -> c -> a with a branch d -> a flowing into it.
    farcrec *ab = coverage.Arc({{0, 0, 0}, {1, 0, 0}});
    fpointrec *a = ab->node[0], *b = ab->node[1];
    fpointrec *c = nullptr, *d = nullptr;
    const Pt3d cAt(0, 1, 0), dAt(-1, 0, 0);
    feNewFeaturePoint(coverage.get(), c, 'n', &cAt);
    feNewFeaturePoint(coverage.get(), d, 'n', &dAt);
    farcrec *top = feNewArcBetweenNodes(coverage.get(), d, a);
    farcrec *bc = feNewArcBetweenNodes(coverage.get(), b, c);
    EXPECT_EQ(0, feStreamArcIsInLoop(top));
    EXPECT_EQ(0, feStreamArcIsInLoop(ab));
    feDefaultArcType() = 0;
    farcrec *plain = feNewArcBetweenNodes(coverage.get(), c, a);
    plain->atts->type = 3;
    EXPECT_EQ(1, feStreamArcIsInLoop(ab));
    // Upstream of the branch's own start there is nothing; upstream of a
    // stream arc leaving the ring the walk enters the ring and ends.
    fpointrec *e = nullptr;
    const Pt3d eAt(2, 0, 0);
    feNewFeaturePoint(coverage.get(), e, 'n', &eAt);
    farcrec *out = feNewArcBetweenNodes(coverage.get(), b, e);
    out->atts->type = 3;
    EXPECT_EQ(0, feStreamArcIsInLoop(out));
    EXPECT_EQ(ab, b->GetInflowStreamArc());
    EXPECT_EQ(bc, c->GetInflowStreamArc());
    std::vector<farcrec *> downstream;
    EXPECT_TRUE(ab->GetDownstreamStreamArcs(downstream));
    EXPECT_EQ(2u, downstream.size());
}

TEST(ArcQueries, GroupsFollowSplitArcsAndDeletingAMiddleGroupLeavesAGap) {
    FeatureCoverage coverage;
    farcrec *one = coverage.Arc({{0, 0, 0}, {1, 0, 0}});
    farcrec *two = coverage.Arc({{1, 0, 0}, {2, 0, 0}});
    std::vector<farcgrouprec *> groups(3);
    for (farcgrouprec *&group : groups) {
        one->SetSelected(1);
        feNewFeatureArcGroup(coverage.get(), group);
        one->SetSelected(0);
    }
    // Not connected: the new arc goes right after the only entry.
    EXPECT_EQ(1, feAddArcToGroup(one, two, groups[0]));
    EXPECT_EQ(two, groups[0]->arcs->next->farc);
    EXPECT_EQ(0, feAddArcToGroup(two, one, groups[1]));

    std::vector<farcgrouprec *> holding;
    EXPECT_EQ(3, feGetArcGroupsWithArc(one, holding, coverage.get()));
    one->SetInGroup(1);
    coverage->DeleteArcGroup(groups[2]);
    EXPECT_FALSE(coverage->arcgrouplist.idgaps);
    EXPECT_EQ(1, one->ingroup);
    coverage->DeleteArcGroup(groups[0]);
    EXPECT_TRUE(coverage->arcgrouplist.idgaps);
    EXPECT_EQ(1, one->ingroup);

    // The group goes with its last entry.
    farcgrouprec *remaining = groups[1];
    ASSERT_EQ(1, feAddArcToGroup(one, two, remaining));
    feRemoveArcFromGroup(one, remaining);
    ASSERT_NE(nullptr, remaining);
    feRemoveArcFromGroup(two, remaining);
    EXPECT_EQ(nullptr, remaining);
    EXPECT_EQ(0, coverage->arcgrouplist.numfarcgroups);
}

#include "shared/feature/fline.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/ArcSelectSignal.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/flineutl.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

TEST(FeatureRecords, LocationLocAndLocAreOneValue) {
    fpointrec point;
    point.location = Pt3d(1, 1, 1);
    EXPECT_EQ(Pt3d(1, 1, 1), point.loc);
    EXPECT_EQ(Pt3d(1, 1, 1), point.Loc());
    for (const Pt3d &value : {Pt3d(2, 2, 2), Pt3d(3, 3, 3)}) {
        point.loc = value;
        EXPECT_EQ(value, point.location);
        EXPECT_EQ(value, point.Loc());
    }
}

TEST(FeatureRecords, ArcsWithoutCoverageJoinAFreeListInOrder) {
    std::vector<farcrec *> arcs(5);
    farcptrrec *list = nullptr, *last = nullptr;
    for (farcrec *&arc : arcs) {
        feNewFeatureArc(nullptr, arc);
        feAddArcToArcPtrListEnd(arc, list, last);
    }
    const farcptrrec *entry = list;
    for (farcrec *arc : arcs) {
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(arc, entry->farc);
        EXPECT_EQ(0, arc->id);
        EXPECT_EQ(nullptr, arc->coverage);
        entry = entry->next;
    }
    EXPECT_EQ(nullptr, entry);
    EXPECT_EQ(last, [&] {
        const farcptrrec *e = list;
        while (e->next)
            e = e->next;
        return e;
    }());
    feFreeArcPtrList(list);
    for (farcrec *&arc : arcs)
        feDeleteArc(nullptr, arc, false);
}

TEST(FeatureRecords, NewArcTakesTheFirstFreeIdWhileIdsHaveGaps) {
    FeatureCoverage coverage;
    for (int i = 0; i < 4; ++i) {
        farcrec *arc = nullptr;
        feNewFeatureArc(coverage.get(), arc);
    }
    farcrec *third = coverage->arclist.list->next->next;
    feDeleteArc(coverage.get(), third, false);
    ASSERT_EQ((std::vector<std::int32_t>{1, 2, 4}), coverage.ArcIds());
    ASSERT_TRUE(coverage->arclist.idgaps);

    farcrec *arc = nullptr;
    feNewFeatureArc(coverage.get(), arc);
    EXPECT_EQ(3, arc->id);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4}), coverage.ArcIds());
    EXPECT_TRUE(coverage->arclist.idgaps);

    feNewFeatureArc(coverage.get(), arc);
    EXPECT_EQ(5, arc->id);
    EXPECT_EQ(arc, coverage->arclist.tail);
    EXPECT_FALSE(coverage->arclist.idgaps);
    EXPECT_EQ(5, coverage->arclist.numfarcs);
}

TEST(FeatureRecords, PolygonIdsStartAtZeroWithTheUniversalPolygon) {
    FeatureCoverage coverage;
    ASSERT_EQ(1, coverage->polylist.numfpolys);
    EXPECT_EQ(0, coverage->polylist.list->id);
    fpolyrec *poly = nullptr;
    feNewFeaturePoly(coverage.get(), poly);
    EXPECT_EQ(1, poly->id);
    EXPECT_EQ(Pt3d(-1, -1, -1), poly->labelloc);
    EXPECT_EQ(0, poly->buildstatus);
    EXPECT_EQ(1, poly->IsVisible());
}

TEST(FeatureRecords, GroupIdsFillTheGapOfARemovedGroup) {
    FeatureCoverage coverage;
    std::vector<farcgrouprec *> groups(3);
    for (farcgrouprec *&group : groups)
        feNewFeatureArcGroup(coverage.get(), group);
    ASSERT_EQ(3, groups[2]->id);
    coverage->DeleteArcGroup(groups[1]);
    EXPECT_EQ(nullptr, groups[1]);
    EXPECT_TRUE(coverage->arcgrouplist.idgaps);

    farcgrouprec *group = nullptr;
    feNewFeatureArcGroup(coverage.get(), group);
    EXPECT_EQ(2, group->id);
    feNewFeatureArcGroup(coverage.get(), group);
    EXPECT_EQ(4, group->id);
    EXPECT_EQ(4, coverage->arcgrouplist.numfarcgroups);
}

TEST(FeatureRecords, NewGroupHoldsTheSelectedArcsInListOrder) {
    FeatureCoverage coverage;
    farcrec *one = coverage.Arc({{0, 0, 0}, {1, 0, 0}});
    coverage.Arc({{0, 1, 0}, {1, 1, 0}});
    farcrec *three = coverage.Arc({{0, 2, 0}, {1, 2, 0}});
    three->SetSelected(1);
    one->SetSelected(1);
    farcgrouprec *group = nullptr;
    feNewFeatureArcGroup(coverage.get(), group);
    ASSERT_NE(nullptr, group->arcs);
    EXPECT_EQ(one, group->arcs->farc);
    ASSERT_NE(nullptr, group->arcs->next);
    EXPECT_EQ(three, group->arcs->next->farc);
    EXPECT_EQ(nullptr, group->arcs->next->next);
}

TEST(FeatureRecords, NodesAndFreePointsShareOneIdCounter) {
    FeatureCoverage coverage;
    fpointrec *node = nullptr, *point = nullptr, *vertex = nullptr;
    feNewFeaturePoint(coverage.get(), node, 'n', nullptr);
    feNewFeaturePoint(coverage.get(), point, 'p', nullptr);
    feNewFeaturePoint(coverage.get(), vertex, 'v', nullptr);
    EXPECT_EQ(1, node->node->id);
    EXPECT_EQ('p', point->kind);
    EXPECT_EQ(2, point->node->id);
    EXPECT_EQ(point, coverage->pointlist.list);
    EXPECT_EQ(nullptr, vertex->node);
    EXPECT_EQ('v', vertex->kind);
    EXPECT_EQ(2, coverage->nodelist.numfpoints);
    EXPECT_EQ(1, coverage->pointlist.numfpoints);
    EXPECT_EQ(1, coverage->NumNodes());
    EXPECT_EQ(1, coverage->NumVerts());
}

TEST(FeatureRecords, NodeWithoutCoverageIsRefusedOnTheErrorStack) {
    zyl::ErrorStack::Instance().Clear();
    fpointrec *point = reinterpret_cast<fpointrec *>(1);
    feNewFeaturePoint(nullptr, point, 'n', nullptr);
    EXPECT_EQ(nullptr, point);
    EXPECT_FALSE(zyl::ErrorStack::Instance().Empty());
    zyl::ErrorStack::Instance().Clear();
}

TEST(FeatureRecords, NodeTurnedVertexStaysInTheListWithItsArcs) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    fpointrec *start = arc->node[0];
    coverage->BuildVertexArcIndex(false);
    feSetFpointType(&coverage->nodelist, start, 'v');
    EXPECT_EQ(nullptr, start->node);
    EXPECT_EQ('v', start->kind);
    EXPECT_EQ(start, arc->node[0]);
    EXPECT_EQ(start, coverage->nodelist.list);
    EXPECT_EQ(2, coverage->nodelist.numfpoints);
    EXPECT_EQ(arc, coverage->FindVertexArc(start));

    // Back to a node: a new id, at the end of the list, out of the index.
    feSetFpointType(&coverage->nodelist, start, 'n');
    EXPECT_EQ(3, start->node->id);
    EXPECT_EQ(start, coverage->nodelist.tail);
    EXPECT_EQ(nullptr, coverage->FindVertexArc(start));
    feLinkArcEnd(start, arc, 0);
}

TEST(FeatureRecords, LinkingPushesEndsToTheFrontAndUnlinkingTakesBothOfAClosedArc) {
    FeatureCoverage coverage;
    farcrec *first = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    fpointrec *node = first->node[0];
    farcrec *closed = nullptr;
    feNewFeatureArc(coverage.get(), closed);
    closed->node[0] = closed->node[1] = node;
    feLinkArcToNodes(closed);
    ASSERT_EQ(&closed->ends[1], node->node->arclist);
    EXPECT_EQ(&closed->ends[0], node->node->arclist->next);
    EXPECT_EQ(&first->ends[0], node->node->arclist->next->next);

    feUnlinkArcFromNode(node, closed);
    EXPECT_EQ(&first->ends[0], node->node->arclist);
    EXPECT_EQ(nullptr, node->node->arclist->next);
    feDeleteArc(coverage.get(), closed, false);
}

TEST(FeatureRecords, SelectionSignalFiresOnChangeOnly) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {1, 0, 0}});
    std::vector<SelectSignals_enum> seen;
    boost::signals2::scoped_connection connection =
        coverage->arclist.selectsignal->connect([&](SelectSignals_enum change, farcrec *changed) {
            EXPECT_EQ(arc, changed);
            seen.push_back(change);
        });
    arc->SetSelected(1);
    arc->SetSelected(1);
    arc->SetSelected(0);
    EXPECT_EQ((std::vector<SelectSignals_enum>{SELECTED, UNSELECTED}), seen);
}

#include "shared/feature/ArcEditing.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/flineutl.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"
#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <cmath>

using yvd_test::CapturedMessages;
using yvd_test::FeatureCoverage;

namespace {

std::vector<Pt3d> VertexLocations(const farcrec *a_arc) {
    std::vector<Pt3d> locations;
    for (const fpointptrrec *e = a_arc->points; e; e = e->next)
        locations.push_back(e->fpoint->location);
    return locations;
}

} // namespace

TEST(ArcEditing, ArcsFromPoints) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}});
    ASSERT_NE(nullptr, arc);
    EXPECT_EQ(Pt3d(0, 0, 0), arc->node[0]->location);
    EXPECT_EQ(Pt3d(2, 2, 0), arc->node[1]->location);
    EXPECT_EQ((std::vector<Pt3d>{{1, 1, 0}}), VertexLocations(arc));
    EXPECT_EQ(&arc->ends[0], arc->node[0]->node->arclist);

    farcrec *closed = coverage.Arc({{5, 5, 0}, {6, 6, 0}, {5, 5, 0}});
    ASSERT_NE(nullptr, closed);
    EXPECT_EQ(closed->node[0], closed->node[1]);
    EXPECT_EQ(1, closed->NumVertices());

    EXPECT_EQ(nullptr, coverage.Arc({{7, 7, 0}, {7, 7, 0}}));
    EXPECT_EQ(nullptr, coverage.Arc({{7, 7, 0}}));
    EXPECT_EQ(nullptr, feNewArcFromPointVector(coverage.get(), {}));
    EXPECT_EQ(2, coverage->arclist.numfarcs);
    EXPECT_EQ(3 + 2, coverage->nodelist.numfpoints);
}

TEST(ArcEditing, NearlyClosedArcKeepsTwoNodesUnderALargerTolerance) {
    FeatureCoverage coverage;
    const double saved = gmXyTol();
    gmXyTol(true, 1e-6);
    farcrec *arc = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {1e-7, 0, 0}});
    gmXyTol(true, saved);
    ASSERT_NE(nullptr, arc);
    EXPECT_NE(arc->node[0], arc->node[1]);
}

TEST(ArcEditing, RefusalsOfNewArcEnds) {
    FeatureCoverage coverage;
    farcrec *straight = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    farcrec *bent = coverage.Arc({{0, 10, 0}, {5, 12, 0}, {8, 12, 0}, {10, 10, 0}});
    fpointrec *first = bent->points->fpoint, *second = bent->points->next->fpoint;
    struct Case {
        int count;
        fpointrec *a, *b;
        const char *refusal;
    };
    const std::vector<Case> cases{
        {2, nullptr, nullptr, nullptr},
        {2, straight->node[0], straight->node[1],
         "Error:  Cannot create arc from adjacent feature points."},
        {2, bent->node[0], bent->node[1], nullptr},
        {2, bent->node[0], first, "Error:  Cannot create overlapping arcs."},
        {2, second, bent->node[1], "Error:  Cannot create overlapping arcs."},
        {2, bent->node[1], first, nullptr},
        {2, second, first, "Error:  Cannot create overlapping arcs."},
        {2, straight->node[0], straight->node[0], "Cannot create a zero length arc."},
        {3, first, first, "Cannot create a closed arc with one vertex."},
        {4, first, first, nullptr},
    };
    for (const Case &c : cases) {
        CapturedMessages messages;
        EXPECT_EQ(c.refusal == nullptr, feCheckNewArcEnds(coverage.get(), c.count, c.a, c.b));
        if (c.refusal) {
            ASSERT_EQ(1u, messages.shown.size());
            EXPECT_EQ(3, messages.shown[0].first);
            EXPECT_EQ(c.refusal, messages.shown[0].second);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

TEST(ArcEditing, StreamArcClosingAStreamLoopIsRefused) {
    FeatureCoverage coverage;
    fpointrec *a = coverage.Node({0, 0, 0});
    fpointrec *b = coverage.Node({1, 0, 0});
    fpointrec *c = coverage.Node({0, 1, 0});
    feDefaultArcType() = 1;
    ASSERT_NE(nullptr, feNewArcBetweenNodes(coverage.get(), a, b));
    ASSERT_NE(nullptr, feNewArcBetweenNodes(coverage.get(), b, c));
    EXPECT_EQ(nullptr, feNewArcBetweenNodes(coverage.get(), b, a));
    CapturedMessages messages;
    EXPECT_EQ(nullptr, feNewArcBetweenNodes(coverage.get(), c, a));
    feDefaultArcType() = 0;
    ASSERT_EQ(1u, messages.shown.size());
    EXPECT_EQ(2, messages.shown[0].first);
    EXPECT_EQ("Error:  Stream feature line cannot close on itself.", messages.shown[0].second);
    EXPECT_EQ(2, coverage->arclist.numfarcs);
    EXPECT_EQ(3, coverage->nodelist.numfpoints);
}

TEST(ArcEditing, InsertedVerticesTakeInterpolatedZ) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 10}});
    fpointrec *half = feInsertVertexOnArc(coverage.get(), arc, 0, {5, 3, 99}, true);
    EXPECT_EQ(Pt3d(5, 0, 5), half->location);
    EXPECT_EQ(half, arc->points->fpoint);
    // The same place again gives the vertex that is there.
    EXPECT_EQ(half, feInsertVertexOnArc(coverage.get(), arc, 0, {5, 0, 0}, true));
    EXPECT_EQ(half, feInsertVertexOnArc(coverage.get(), arc, 1, {2, 0, 0}, true));
    // Past the last segment's end with snap: the end node's place.
    fpointrec *atEnd = feInsertVertexOnArc(coverage.get(), arc, 5, {12, 1, 0}, true);
    EXPECT_EQ(Pt3d(10, 0, 10), atEnd->location);
    EXPECT_NE(arc->node[1], atEnd);
    EXPECT_EQ(3, arc->NumVertices() + 1);

    farcrec *flat = coverage.Arc({{0, 5, 4}, {0, 5, 8}});
    fpointrec *onZeroLength = feInsertVertexOnArc(coverage.get(), flat, 0, {3, 3, 0}, true);
    EXPECT_EQ(Pt3d(0, 5, 4), onZeroLength->location);

    farcrec *ramp = coverage.Arc({{0, 10, 0}, {4, 10, 4}, {8, 10, 0}});
    fpointptrrec *cursor = nullptr;
    fpointrec *v1 = feInsertVertex(coverage.get(), ramp, &cursor, {1, 9, 0}, true);
    // Without snap the place stays and z goes by the plan distances to both ends.
    fpointrec *v2 = feInsertVertex(coverage.get(), ramp, &cursor, {2, 11, 0}, false);
    EXPECT_EQ(Pt3d(1, 10, 1), v1->location);
    EXPECT_NEAR(1 + 3 * std::sqrt(2.0) / (std::sqrt(2.0) + std::sqrt(5.0)), v2->location.z, 1e-12);
    EXPECT_EQ((std::vector<Pt3d>{{1, 10, 1}, v2->location, {4, 10, 4}}), VertexLocations(ramp));
}

TEST(ArcEditing, SplittingAndJoiningAtAVertexRestoresTheArc) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    arc->atts->type = 8;
    arc->SetSelected(1);
    farcgrouprec *group = nullptr;
    feNewFeatureArcGroup(coverage.get(), group);
    fpointrec *vertex = arc->points->fpoint;
    // As in a polygon build, the arcs that were there before survive joins.
    feSnapshotArcList(&coverage->arclist);
    feSwitchNodeVertex(vertex, nullptr);
    ASSERT_NE(nullptr, vertex->node);
    EXPECT_EQ(2, coverage->arclist.numfarcs);
    farcrec *split = arc->next;
    EXPECT_EQ(nullptr, arc->points);
    EXPECT_EQ(nullptr, split->points);
    EXPECT_EQ(vertex, arc->node[1]);
    EXPECT_EQ(vertex, split->node[0]);
    EXPECT_EQ(8, split->atts->type);
    EXPECT_EQ(1, split->selected);
    ASSERT_NE(nullptr, group->arcs->next);
    EXPECT_EQ(split, group->arcs->next->farc);

    feSwitchNodeVertex(vertex, nullptr);
    feFreeArcSnapshot();
    EXPECT_EQ(nullptr, vertex->node);
    EXPECT_EQ(1, coverage->arclist.numfarcs);
    EXPECT_EQ(arc, coverage->arclist.list);
    EXPECT_EQ(1, arc->id);
    EXPECT_EQ((std::vector<Pt3d>{{5, 5, 0}}), VertexLocations(arc));
    EXPECT_EQ(Pt3d(10, 0, 0), arc->node[1]->location);
    EXPECT_EQ(arc, group->arcs->farc);
    EXPECT_EQ(nullptr, group->arcs->next);
}

TEST(ArcEditing, JoiningKeepsTheDirectionOfTheSurvivor) {
    // The joined vertex order for every pair of directions at the node.
    for (bool survivorIntoNode : {true, false}) {
        for (bool otherIntoNode : {true, false}) {
            FeatureCoverage coverage;
            const Pt3d a(0, 0, 0), n(10, 0, 0), b(20, 0, 0);
            farcrec *survivor = survivorIntoNode ? coverage.Arc({a, {5, 1, 0}, n})
                                                 : coverage.Arc({n, {5, 1, 0}, a});
            fpointrec *node = survivorIntoNode ? survivor->node[1] : survivor->node[0];
            farcrec *other = nullptr;
            feNewFeatureArc(coverage.get(), other);
            fpointrec *far = coverage.Node(b);
            other->node[0] = otherIntoNode ? far : node;
            other->node[1] = otherIntoNode ? node : far;
            feLinkArcToNodes(other);
            // The survivor is the arc of the node's first list entry.
            feUnlinkArcFromNode(node, survivor);
            feLinkArcEnd(node, survivor, survivorIntoNode ? 1 : 0);
            feSwitchNodeVertex(node, nullptr);
            ASSERT_EQ(1, coverage->arclist.numfarcs);
            EXPECT_EQ(survivor, coverage->arclist.list);
            const std::vector<Pt3d> expected = survivorIntoNode ? std::vector<Pt3d>{{5, 1, 0}, n}
                                                                : std::vector<Pt3d>{n, {5, 1, 0}};
            EXPECT_EQ(expected, VertexLocations(survivor));
            EXPECT_EQ(survivorIntoNode ? b : a, survivor->node[1]->location);
        }
    }
}

TEST(ArcEditing, NodesWithOtherThanTwoArcsStayNodes) {
    FeatureCoverage coverage;
    farcrec *closed = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
    fpointrec *node = closed->node[0];
    feSwitchNodeVertex(node, nullptr);
    EXPECT_NE(nullptr, node->node);

    farcrec *one = coverage.Arc({{10, 0, 0}, {11, 0, 0}});
    fpointrec *hub = one->node[0];
    for (const Pt3d &end : {Pt3d(9, 0, 0), Pt3d(10, 1, 0)})
        feNewArcBetweenNodes(coverage.get(), hub, coverage.Node(end));
    feSwitchNodeVertex(hub, nullptr);
    EXPECT_NE(nullptr, hub->node);
    EXPECT_EQ(4, coverage->arclist.numfarcs);
}

TEST(ArcEditing, SplitArcJoinsEveryLoopThatHeldIt) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    fpolyrec *poly = nullptr;
    feNewFeaturePoly(coverage.get(), poly);
    farcrec *before = coverage.Arc({{10, 0, 0}, {20, 0, 0}});
    // A chain: before (side 1), arc backwards (side 0).
    poly->outer = &before->sides[1];
    before->sides[1] = {poly, before, 0, &arc->sides[0]};
    arc->sides[0] = {poly, arc, 8, nullptr};
    feSwitchNodeVertex(arc->points->fpoint, nullptr);
    farcrec *split = arc->next->next;
    ASSERT_EQ(poly, split->sides[0].fpoly);
    EXPECT_EQ(&split->sides[0], before->sides[1].next);
    EXPECT_EQ(&arc->sides[0], split->sides[0].next);
    EXPECT_EQ(3, poly->NumPointsOutside());
}

TEST(ArcEditing, MergingJoinedNodesDeletesTheirStraightArc) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {1, 0, 0}});
    farcrec *further = coverage.Arc({{1, 0, 0}, {1, 5, 0}});
    fpointrec *a = arc->node[0], *b = arc->node[1];
    fpointrec *c = further->node[0];
    farcrec *deleted = nullptr;
    EXPECT_EQ(c, feMergeNodes(b, c, [&](farcrec *gone) { deleted = gone; }));
    EXPECT_EQ(nullptr, deleted);
    EXPECT_EQ(c, arc->node[1]);
    EXPECT_EQ(c, feMergeNodes(a, c, [&](farcrec *gone) { deleted = gone; }));
    EXPECT_EQ(arc, deleted);
    EXPECT_EQ(1, coverage->arclist.numfarcs);
    EXPECT_EQ(2, coverage->nodelist.numfpoints);
}

TEST(ArcEditing, CoincidenceToleranceFollowsTheDataExtents) {
    struct Case {
        double size, tolerance;
    };
    for (const Case &c : std::vector<Case>{{1.0, 1e-11}, {1e10, 1e-10}, {1e20, 1e-4}}) {
        feSetCoincidenceTolerance(0, c.size, 0, c.size);
        EXPECT_DOUBLE_EQ(c.tolerance, feCoincidenceTolerance());
    }
    EXPECT_TRUE(feCoincident(0, 0, 1e-4, -1e-4));
    EXPECT_FALSE(feCoincident(0, 0, 2e-4, 0));
    feSetCoincidenceTolerance(0, 1e12, 0, 1e12);
}

TEST(ArcEditing, SwitchingTheSelectedPoints) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}});
    fpointrec *first = arc->points->fpoint;
    fpointrec *third = arc->points->next->next->fpoint;
    first->selected = third->selected = 1;
    struct Recorder : PointSwitchObserver {
        void notify(fpointrec *a_point, bool a_isNode) override {
            seen.emplace_back(a_point, a_isNode);
        }
        std::vector<std::pair<fpointrec *, bool>> seen;
    } recorder;
    feSelectedVerticesToNodes(coverage.get(), &recorder);
    EXPECT_EQ(3, coverage->arclist.numfarcs);
    EXPECT_NE(nullptr, first->node);
    EXPECT_EQ(0, first->selected);
    EXPECT_FALSE(coverage->HasVertexArcIndex());
    EXPECT_EQ((std::vector<std::pair<fpointrec *, bool>>{{first, true}, {third, true}}),
              recorder.seen);

    // Nodes still selected become vertices; those switched above stay nodes.
    third->selected = 1;
    feSwitchSelectedNodesVertices(coverage.get());
    EXPECT_EQ(nullptr, third->node);
    EXPECT_NE(nullptr, first->node);
    EXPECT_EQ(2, coverage->arclist.numfarcs);
}

TEST(ArcEditing, NewArcEndTakesThePlaceOfAFeaturePoint) {
    FeatureCoverage coverage;
    farcrec *old = coverage.Arc({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    fpointrec *vertex = old->points->fpoint;
    farcrec *fresh = coverage.Arc({{5, 10, 0}, {5, 0, 0}});
    fpointrec *end = fresh->node[1];
    feJoinNewArcEnd(vertex, coverage.get(), end);
    // The old arc was split at the vertex, whose node was merged into the
    // new arc's end, which took its id.
    EXPECT_EQ(3, coverage->arclist.numfarcs);
    EXPECT_EQ(5, end->node->id);
    int arcsAtEnd = 0;
    for (const farcptrrec *e = end->node->arclist; e; e = e->next)
        ++arcsAtEnd;
    EXPECT_EQ(3, arcsAtEnd);
    EXPECT_EQ(4, coverage->nodelist.numfpoints);

    fpointrec *free = nullptr;
    const Pt3d at(20, 20, 0);
    feNewFeaturePoint(coverage.get(), free, 'p', &at);
    farcrec *toPoint = coverage.Arc({{20, 0, 0}, {20, 20, 0}});
    feJoinNewArcEnd(free, coverage.get(), toPoint->node[1]);
    EXPECT_EQ(0, coverage->pointlist.numfpoints);
    EXPECT_EQ(Pt3d(20, 20, 0), toPoint->node[1]->location);
}

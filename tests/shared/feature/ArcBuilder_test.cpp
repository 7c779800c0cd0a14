#include "shared/feature/ArcBuilder.h"

#include "shared/feature/CoverageArcOps.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"
#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <set>

using yvd_test::CapturedMessages;
using yvd_test::EndsAtNode;
using yvd_test::FeatureCoverage;

namespace {

// Pixels are world units here: the arc under a pixel is the one with a
// segment through it.
zyl::ArcPicker ArcsUnderPixels(zyl::coveragerec *a_coverage) {
    return [a_coverage](const Pt2i &a_pixel) {
        const Pt3d at(a_pixel.x, a_pixel.y, 0);
        for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next) {
            std::vector<Pt3d> points;
            feGetArcPoints(arc, points, nullptr);
            for (size_t k = 0; k + 1 < points.size(); ++k) {
                Pt3d closest;
                if (gmClosestPointOnSegment2D(points[k], points[k + 1], at, closest) < 1e-12)
                    return ArcPick{arc, static_cast<int>(k)};
            }
        }
        return ArcPick{};
    };
}

std::vector<Pt2i> Pixels(const std::vector<Pt3d> &a_points) {
    std::vector<Pt2i> pixels;
    for (const Pt3d &p : a_points)
        pixels.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
    return pixels;
}

farcrec *BuildArc(zyl::coveragerec *a_coverage, const std::vector<Pt3d> &a_points,
                  fpointrec *a_start = nullptr, fpointrec *a_end = nullptr) {
    zyl::EArcBuilder builder(std::nullopt, a_coverage);
    builder.Plugin()->SetPoints(a_points);
    builder.Plugin()->SetStartPoint(a_start);
    builder.Plugin()->SetEndPoint(a_end);
    return builder.BuildFromLine(Pixels(a_points), ArcsUnderPixels(a_coverage));
}

// Every node and free point id, failing on a repeated one.
std::set<std::int32_t> UniqueNodeIds(zyl::coveragerec *a_coverage) {
    std::set<std::int32_t> ids;
    for (fpointlisttype *list : {&a_coverage->nodelist, &a_coverage->pointlist})
        for (fpointrec *p = list->list; p; p = p->next)
            if (p->node) {
                EXPECT_TRUE(ids.insert(p->node->id).second) << "node id " << p->node->id;
            }
    return ids;
}

} // namespace

TEST(ArcBuilder, EveryWayOfStartingAndEndingKeepsNodeIdsUniqueAndGivesBackTheUnusedOnes) {
    enum End { kSpace, kNode, kVertex, kOnArc };
    for (End startKind : {kSpace, kNode, kVertex, kOnArc})
        for (End endKind : {kSpace, kNode, kVertex, kOnArc}) {
            FeatureCoverage coverage;
            farcrec *lower = coverage.Arc({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
            farcrec *upper = coverage.Arc({{0, 20, 0}, {5, 20, 0}, {10, 20, 0}});
            fpointrec *lonelyStart = coverage.Node({-5, 5, 0});
            fpointrec *lonelyEnd = coverage.Node({-5, 15, 0});
            const std::int32_t idsBefore = coverage->GetMaxNodeId();

            fpointrec *start = nullptr, *end = nullptr;
            Pt3d first(2, 5, 0), last(8, 15, 0);
            if (startKind == kNode)
                first = (start = lonelyStart)->location;
            else if (startKind == kVertex)
                first = (start = lower->points->fpoint)->location;
            else if (startKind == kOnArc)
                first = Pt3d(2, 0, 0);
            if (endKind == kNode)
                last = (end = lonelyEnd)->location;
            else if (endKind == kVertex)
                last = (end = upper->points->fpoint)->location;
            else if (endKind == kOnArc)
                last = Pt3d(8, 20, 0);

            farcrec *arc = BuildArc(coverage.get(), {first, {3, 10, 0}, last}, start, end);
            ASSERT_NE(nullptr, arc) << startKind << endKind;
            EXPECT_EQ(first, arc->node[0]->location);
            EXPECT_EQ(last, arc->node[1]->location);
            const std::set<std::int32_t> ids = UniqueNodeIds(coverage.get());
            const int newNodes = (startKind != kNode) + (endKind != kNode);
            EXPECT_EQ(idsBefore + newNodes, coverage->GetMaxNodeId()) << startKind << endKind;
            EXPECT_EQ(coverage->GetMaxNodeId(), *ids.rbegin());
            // A start or end on an arc splits it there.
            EXPECT_EQ(startKind == kVertex || startKind == kOnArc ? 3 : 1,
                      EndsAtNode(arc->node[0]));
            EXPECT_EQ(endKind == kVertex || endKind == kOnArc ? 3 : 1, EndsAtNode(arc->node[1]));
        }
}

TEST(ArcBuilder, ClosingOnTheFirstPoint) {
    FeatureCoverage coverage;
    const Pt3d corner(0, 0, 0);
    EXPECT_EQ(nullptr, BuildArc(coverage.get(), {corner, {5, 5, 0}, corner}));
    EXPECT_EQ(0, coverage.Arcs());
    EXPECT_EQ(0, coverage.Nodes());

    farcrec *ring = BuildArc(coverage.get(), {corner, {5, 0, 0}, {5, 5, 0}, corner});
    ASSERT_NE(nullptr, ring);
    EXPECT_EQ(ring->node[0], ring->node[1]);
    EXPECT_EQ(2, ring->NumVertices());
    EXPECT_EQ(1, coverage.Nodes());
    UniqueNodeIds(coverage.get());

    // Started and closed on an existing node.
    fpointrec *node = coverage.Node({20, 0, 0});
    farcrec *loop =
        BuildArc(coverage.get(), {{20, 0, 0}, {25, 0, 0}, {25, 5, 0}, {20, 0, 0}}, node, node);
    ASSERT_NE(nullptr, loop);
    EXPECT_EQ(loop->node[0], loop->node[1]);
    EXPECT_EQ(2, coverage.Nodes());
    EXPECT_LE(*UniqueNodeIds(coverage.get()).rbegin(), coverage->GetMaxNodeId());
}

TEST(ArcBuilder, RepeatedInteriorClicksGiveOneVertex) {
    FeatureCoverage coverage;
    farcrec *arc =
        BuildArc(coverage.get(), {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, 1, 0}, {3, 0, 0}});
    ASSERT_NE(nullptr, arc);
    std::vector<Pt3d> points;
    feGetArcPoints(arc, points, nullptr);
    EXPECT_EQ((std::vector<Pt3d>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}}), points);
}

TEST(ArcBuilder, RefusedEndsLeaveTheCoverageAsItWas) {
    struct Case {
        Pt3d start;
        const char *refusal;
    };
    // Two clicks from an arc's first node along its first segment: the
    // vertex put there for the line's start is taken out again, a vertex
    // that was there already stays.
    for (const Case &c : {Case{{2, 0, 0}, "Error:  Cannot create overlapping arcs."},
                          Case{{5, 0, 0}, "Error:  Cannot create overlapping arcs."}}) {
        FeatureCoverage coverage;
        farcrec *arc = coverage.Arc({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
        const std::int32_t idsBefore = coverage->GetMaxNodeId();
        CapturedMessages messages;
        EXPECT_EQ(nullptr, BuildArc(coverage.get(), {c.start, {0, 0, 0}}, nullptr, arc->node[0]));
        EXPECT_EQ(std::vector<std::string>{c.refusal}, messages.Texts());
        std::vector<Pt3d> points;
        feGetArcPoints(arc, points, nullptr);
        EXPECT_EQ((std::vector<Pt3d>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}), points);
        EXPECT_EQ(1, coverage.Arcs());
        EXPECT_EQ(idsBefore, coverage->GetMaxNodeId());
    }
}

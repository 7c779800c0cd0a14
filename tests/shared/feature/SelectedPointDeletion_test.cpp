#include "shared/feature/SelectedPointDeletion.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "support/FeatureCoverage.h"
#include "support/ScratchProfile.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

namespace {

constexpr int kStreamArcType = 1;

std::vector<Pt3d> PointsAlong(const farcrec *a_arc) {
    std::vector<Pt3d> points{a_arc->node[0]->location};
    for (const fpointptrrec *e = a_arc->points; e; e = e->next)
        points.push_back(e->fpoint->location);
    points.push_back(a_arc->node[1]->location);
    return points;
}

void SetConnectAfterDelete(bool a_connect) {
    zyl::settings::WriteProfileInt("FeatureLine", "g_connectafterdelete", a_connect ? 1 : 0);
}

} // namespace

TEST(SelectedPointDeletion, WithoutReconnectingANodeTakesItsArcs) {
    yvd_test::ScratchProfile profile;
    SetConnectAfterDelete(false);
    FeatureCoverage coverage;
    fpointrec *centre = coverage.Node({0, 0, 0});
    for (const Pt3d &end : {Pt3d(10, 0, 0), Pt3d(0, 10, 0), Pt3d(-10, 0, 0)})
        coverage.Joined(centre, coverage.Node(end), {});
    centre->selected = 1;
    feDeleteSelectedPoints(1, coverage.get(), false);
    EXPECT_EQ(0, coverage.Arcs());
    EXPECT_EQ(0, coverage->nodelist.numfpoints);
    EXPECT_EQ(0, coverage->pointlist.numfpoints);
}

TEST(SelectedPointDeletion, NodeBetweenTwoArcsJoinsThem) {
    yvd_test::ScratchProfile profile;
    FeatureCoverage coverage;
    farcrec *left = coverage.Arc({{0, 0, 0}, {5, 1, 0}, {10, 0, 0}});
    coverage.Joined(left->node[1], coverage.Node({20, 0, 0}), {{15, 1, 0}});
    left->node[1]->selected = 1;
    feDeleteSelectedPoints(1, coverage.get(), false);
    ASSERT_EQ(1, coverage.Arcs());
    EXPECT_EQ((std::vector<Pt3d>{{0, 0, 0}, {5, 1, 0}, {15, 1, 0}, {20, 0, 0}}),
              PointsAlong(coverage->arclist.list));
    EXPECT_EQ(4, coverage->nodelist.numfpoints);
}

TEST(SelectedPointDeletion, NodeOfManyArcsCollapsesTheStreamEndingThere) {
    yvd_test::ScratchProfile profile;
    FeatureCoverage coverage;
    fpointrec *centre = coverage.Node({0, 0, 0});
    fpointrec *up = coverage.Node({0, -10, 0});
    farcrec *first = coverage.Joined(centre, coverage.Node({10, 0, 0}), {});
    farcrec *stream = coverage.Joined(up, centre, {});
    stream->atts->type = kStreamArcType;
    farcrec *second = coverage.Joined(centre, coverage.Node({-10, 0, 0}), {});
    centre->selected = 1;
    feDeleteSelectedPoints(1, coverage.get(), false);
    EXPECT_EQ(2, coverage.Arcs());
    EXPECT_EQ(up, first->node[0]);
    EXPECT_EQ(up, second->node[0]);
    EXPECT_EQ(3, coverage.Nodes());
}

TEST(SelectedPointDeletion, NodeOfOneArcGoesWithIt) {
    yvd_test::ScratchProfile profile;
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    arc->node[0]->selected = 1;
    feDeleteSelectedPoints(1, coverage.get(), false);
    EXPECT_EQ(0, coverage.Arcs());
    EXPECT_EQ(0, coverage->nodelist.numfpoints);
}

TEST(SelectedPointDeletion, VerticesGoAndIsolatedNodesBecomeFreePointsWhateverTheCount) {
    yvd_test::ScratchProfile profile;
    FeatureCoverage coverage;
    coverage.Node({50, 50, 0});
    farcrec *open = coverage.Arc({{0, 0, 0}, {5, 1, 0}, {10, 0, 0}});
    coverage.Arc({{20, 0, 0}, {25, 0, 0}, {25, 5, 0}, {20, 0, 0}});
    open->points->fpoint->selected = 1;
    coverage->arclist.tail->points->fpoint->selected = 1;
    feDeleteSelectedPoints(0, coverage.get(), false);
    EXPECT_EQ(1, coverage->pointlist.numfpoints);
    EXPECT_EQ(1, coverage.Arcs());
    EXPECT_EQ(nullptr, open->points);
    EXPECT_EQ(2, coverage->nodelist.numfpoints);
}

TEST(SelectedPointDeletion, VertexAtDistanceOnlyBetweenExistingPoints) {
    FeatureCoverage coverage;
    farcrec *arc = coverage.Arc({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    const struct {
        double distance;
        bool inserted;
    } cases[] = {{0, false}, {4 - 1e-7, false}, {4 + 1e-7, false}, {10.5, false}, {7, true}};
    for (const auto &c : cases) {
        fpointrec *vertex = feInsertVertexAtDistance(coverage.get(), arc, c.distance, false);
        EXPECT_EQ(c.inserted, vertex != nullptr) << c.distance;
        if (vertex) {
            EXPECT_EQ(Pt3d(7, 0, 0), vertex->location);
        }
    }
    EXPECT_EQ(2, arc->NumVertices());
}

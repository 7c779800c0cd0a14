#include "shared/feature/FeaturePointTools.h"

#include "shared/feature/CoverageArcOps.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::CapturedMessages;
using yvd_test::FeatureCoverage;

namespace {

// An active coverage holding one arc along the x axis with a vertex at 5.
class FeaturePointTools : public ::testing::Test {
  protected:
    FeaturePointTools() {
        feSetActiveCoverage(coverage.get(), false);
        arc = coverage.Arc({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    }
    ~FeaturePointTools() override { feSetActiveCoverage(nullptr, false); }

    std::vector<Pt3d> ArcPoints(const farcrec *a_arc) const {
        std::vector<Pt3d> points;
        feGetArcPoints(a_arc, points, nullptr);
        return points;
    }

    FeatureCoverage coverage;
    farcrec *arc = nullptr;
    CapturedMessages messages;
};

} // namespace

TEST_F(FeaturePointTools, InsertingAVertex) {
    farcrec *hit = nullptr;
    // Off the arc, the snap puts it on the picked segment.
    fpointrec *vertex = feInsertVertexAtLocation({2, 1, 0}, {arc, 0}, true, nullptr, hit);
    ASSERT_NE(nullptr, vertex);
    EXPECT_EQ(arc, hit);
    EXPECT_EQ(Pt3d(2, 0, 0), vertex->location);
    EXPECT_EQ(2, arc->NumVertices());

    // Unsnapped it stays where the location is.
    vertex = feInsertVertexAtLocation({7, 1, 0}, {arc, 2}, false, nullptr, hit);
    ASSERT_NE(nullptr, vertex);
    EXPECT_EQ(Pt3d(7, 1, 0), vertex->location);
    EXPECT_TRUE(messages.Texts().empty());

    hit = nullptr;
    EXPECT_EQ(nullptr, feInsertVertexAtLocation({3, 1, 0}, {}, true, nullptr, hit));
    EXPECT_EQ(nullptr, hit);
    EXPECT_EQ(nullptr, feInsertVertexAtLocation({5, 1e-9, 0}, {arc, 1}, true, nullptr, hit));
    EXPECT_EQ(std::vector<std::string>{kFeaturePointExistsText}, messages.Texts());
    EXPECT_EQ(3, arc->NumVertices());

    FeatureCoverage empty;
    EXPECT_EQ(nullptr, feInsertVertexAtLocation({3, 0, 0}, {empty->arclist.list, 0}, true,
                                                empty.get(), hit));
}

TEST_F(FeaturePointTools, APointOnAnArcBecomesANodeSplittingIt) {
    fpointrec *node = feCreatePointAtLocation({2, 1, 0}, {arc, 0}, nullptr);
    ASSERT_NE(nullptr, node);
    ASSERT_NE(nullptr, node->node);
    EXPECT_EQ(Pt3d(2, 0, 0), node->location);
    EXPECT_EQ(2, coverage.Arcs());
    EXPECT_EQ(3, coverage.Nodes());
    EXPECT_TRUE(node->selected);
    EXPECT_EQ((std::vector<Pt3d>{{0, 0, 0}, {2, 0, 0}}), ArcPoints(arc));
}

TEST_F(FeaturePointTools, APointAtAnExistingFeaturePointUsesIt) {
    fpointrec *vertex = arc->points->fpoint;
    // Picked on the first segment just past the vertex: the snap lands on it.
    fpointrec *node = feCreatePointAtLocation({5 + 1e-9, 1e-9, 0}, {arc, 0}, nullptr);
    EXPECT_EQ(vertex, node);
    ASSERT_NE(nullptr, node->node);
    EXPECT_EQ(2, coverage.Arcs());
    EXPECT_EQ(0, coverage.Vertices());

    // A node of another arc lying on this one, not joined to it: the new
    // vertex gives way and the arc is not split.
    farcrec *other = coverage.Arc({{7, 5e-9, 0}, {7, 5, 0}});
    farcrec *right = coverage->arclist.list;
    while (right && right->node[1]->location != Pt3d(10, 0, 0))
        right = right->next;
    ASSERT_NE(nullptr, right);
    EXPECT_EQ(other->node[0], feCreatePointAtLocation({7, 5e-9, 0}, {right, 0}, nullptr));
    EXPECT_EQ(3, coverage.Arcs());
    EXPECT_EQ(0, coverage.Vertices());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FeaturePointTools, AFreePointAwayFromArcs) {
    coverage->SetElevation(12.5);
    fpointrec *point = feCreatePointAtLocation({3, 4, 99}, {}, nullptr);
    ASSERT_NE(nullptr, point);
    EXPECT_EQ('p', point->kind);
    EXPECT_EQ(Pt3d(3, 4, 12.5), point->location);
    EXPECT_TRUE(point->selected);

    // With a free point in the coverage, a second one at the same place is
    // refused.
    EXPECT_EQ(nullptr, feCreatePointAtLocation({3, 4, 0}, {}, nullptr));
    EXPECT_EQ(std::vector<std::string>{kFeaturePointExistsText}, messages.Texts());
    EXPECT_EQ(1, coverage->pointlist.numfpoints);
}

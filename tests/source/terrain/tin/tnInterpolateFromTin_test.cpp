#include "source/terrain/tin/tnInterpolateFromTin.h"

#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

namespace {

// An active TIN over (0, 0)-(2, 2) on the plane z = x + 2y, built as a
// lattice, and a second TIN whose vertices take its elevations.
class InterpolateFromTin : public ::testing::Test {
  protected:
    void SetUp() override {
        target = tnNewTin(tnTinList(), false, nullptr);
        tnSetTinName(target, "Target");
        source = tnNewTin(tnTinList(), false, nullptr);
        tnSetTinName(source, "Source");
        tnSetActiveTin(source, tnTinList());
        yvd_test::AddTinLattice(*source, 3, [](int i, int j) { return i + 2 * j; });
    }
    void TearDown() override {
        yvd_test::ExpectTinInvariants(*source);
        tnDeleteAllTins(tnTinList());
    }

    yvd_test::CapturedMessages messages;
    tinrecord *source = nullptr;
    tinrecord *target = nullptr;
};

TEST_F(InterpolateFromTin, TargetVerticesInsideTakeThePlaneAndOutsideKeepTheirZ) {
    // Inside, on a shared edge, on a corner, and outside.
    const auto v = yvd_test::AddTinVertices(
        *target, {{0.5, 0.25, -1}, {1, 1, -1}, {0.5, 0.5, -1}, {2, 2, -1}, {3, 1, -7}});
    yvd_test::AddTinTriangles(*target, v, {{0, 2, 1}});

    EXPECT_TRUE(tnInterpolateElevationsCommand(target));

    EXPECT_DOUBLE_EQ(v[0]->z, 1.0);
    EXPECT_DOUBLE_EQ(v[1]->z, 3.0);
    EXPECT_DOUBLE_EQ(v[2]->z, 1.5);
    EXPECT_DOUBLE_EQ(v[3]->z, 6.0);
    EXPECT_EQ(v[4]->z, -7);
    EXPECT_EQ(target->vertices.datasetsBound, 1);
    EXPECT_EQ(target->vertices.modified, 0);
    EXPECT_TRUE(messages.asked.empty());
}

TEST_F(InterpolateFromTin, AVertexWithoutTrianglesAsksAndCancelStopsWithoutChange) {
    yvd_test::AddTinVertices(*source, {{5, 5, 0}});
    const auto v = yvd_test::AddTinVertices(*target, {{1, 1, -1}});
    gnGetMessageHooks().askYesNoCancel = [this](const std::string &question) {
        messages.asked.push_back(question);
        return -1;
    };
    EXPECT_FALSE(tnInterpolateElevationsCommand(target));
    EXPECT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(v[0]->z, -1);

    yvd_test::FeatureCoverage coverage;
    fpointrec *node = coverage.Node({1, 1, -1});
    tnInterpolateToCoverage(coverage.get());
    EXPECT_EQ(node->location.z, -1);
}

TEST_F(InterpolateFromTin, CoveragePointsAndNodesTakeTheTinAndArcVerticesStay) {
    yvd_test::FeatureCoverage coverage;
    fpointrec *point = nullptr;
    const Pt3d pointAt(1.5, 0.5, -1);
    feNewFeaturePoint(coverage.get(), point, 'p', &pointAt);
    fpointrec *outside = coverage.Node({4, 4, -3});
    farcrec *arc = coverage.Arc({{0, 0, -1}, {1, 1, -1}, {2, 0, -1}});

    tnInterpolateToCoverage(coverage.get());

    EXPECT_DOUBLE_EQ(point->location.z, 2.5);
    EXPECT_EQ(outside->location.z, -3);
    EXPECT_DOUBLE_EQ(arc->node[0]->location.z, 0);
    EXPECT_DOUBLE_EQ(arc->node[1]->location.z, 2);
    EXPECT_EQ(arc->points->fpoint->location.z, -1);
}

} // namespace

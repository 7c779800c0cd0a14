#include "source/scatter/inInterpolation.h"

#include "source/terrain/tin/tinrecord.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InterpolationWeight, IsTheModifiedShepardWeightWithItsLimits) {
    struct Case {
        double radiusSquared, distanceSquared, weight;
    };
    for (const Case c : {Case{4, 1, 0.25}, Case{16, 4, 0.0625}, Case{4, 4, 0}, Case{4, 1e-21, 1e10},
                         Case{1e-21, 1, 0}}) {
        EXPECT_DOUBLE_EQ(inWeight(c.radiusSquared, c.distanceSquared), c.weight)
            << c.radiusSquared << ", " << c.distanceSquared;
    }
}

class InterpolatingVertices : public ::testing::Test {
  protected:
    void SetUp() override { tin = tnNewTin(tnTinList(), false, nullptr); }
    void TearDown() override {
        tnDeleteAllTins(tnTinList());
        inSettings() = {};
    }
    tinrecord *tin = nullptr;
};

TEST_F(InterpolatingVertices, PlanesAndWeightingFollowAPlane) {
    // z = 2 x - y + 3 at the corners of a square and its centre.
    const auto v = yvd_test::AddTinVertices(
        *tin, {{0, 0, 3}, {0, 4, -1}, {4, 4, 7}, {4, 0, 11}, {2, 2, 5}, {1, 3, 2}});
    const auto t = yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
    vrCopyElevationsToActiveValues(tin->vertices);
    EXPECT_DOUBLE_EQ(inPlaneZ(t[0], 1, 2), 3);

    bool failed = true;
    // Without nodal functions a data point takes its own value; gradient
    // planes bring a point between them nearer the plane than the weighted
    // values alone.
    ASSERT_TRUE(PrepareTinInterpolation(tin->vertices, tin->triangles));
    EXPECT_NEAR(inInterpolateIdw(1, 3, tin->vertices, tin->triangles, failed), 2, 1e-4);
    EXPECT_FALSE(failed);
    const double weighted = inInterpolateIdw(3, 1, tin->vertices, tin->triangles, failed);
    inSettings().nodalFunction = 1;
    ASSERT_TRUE(PrepareTinInterpolation(tin->vertices, tin->triangles));
    const double throughPlanes = inInterpolateIdw(3, 1, tin->vertices, tin->triangles, failed);
    EXPECT_LT(std::fabs(throughPlanes - 8), std::fabs(weighted - 8) / 2);

    yvd_test::ClearTin(*tin);
    inSettings().nodalFunction = 2;
    EXPECT_FALSE(PrepareTinInterpolation(tin->vertices, tin->triangles));
    inInterpolateIdw(1, 3, tin->vertices, tin->triangles, failed);
    EXPECT_TRUE(failed);
}

} // namespace

#include "source/terrain/tin/tnSampleTinAlongArc.h"

#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

namespace {

// An active n x n lattice TIN on the plane z = x + 2y and a coverage for the
// arcs that are sampled.
class SampleTinAlongArc : public ::testing::Test {
  protected:
    void SetUp() override {
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
    }
    void TearDown() override {
        yvd_test::ExpectTinInvariants(*tin);
        tnDeleteAllTins(tnTinList());
    }
    void Lattice(int n) {
        yvd_test::AddTinLattice(*tin, n, [](int i, int j) { return i + 2 * j; });
    }
    // The sampled points as (x, y, z) triples.
    static void ExpectPoints(const std::vector<Pt3d> &points, const std::vector<Pt3d> &expected) {
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(points[k].x, expected[k].x, 1e-9) << "point " << k;
            EXPECT_NEAR(points[k].y, expected[k].y, 1e-9) << "point " << k;
            EXPECT_NEAR(points[k].z, expected[k].z, 1e-9) << "point " << k;
        }
    }

    tinrecord *tin = nullptr;
    yvd_test::FeatureCoverage coverage;
};

TEST_F(SampleTinAlongArc, AStraightArcGivesItsEndsAndEachEdgeCrossingInOrder) {
    Lattice(4);
    std::vector<Pt3d> points;
    // Along y = 0.5 the arc crosses three diagonals and two cell sides.
    ASSERT_TRUE(tnSampleTinAlongArc(coverage.Arc({{0.1, 0.5, 0}, {2.9, 0.5, 0}}), points, -9));
    ExpectPoints(points, {{0.1, 0.5, 1.1},
                          {0.5, 0.5, 1.5},
                          {1, 0.5, 2},
                          {1.5, 0.5, 2.5},
                          {2, 0.5, 3},
                          {2.5, 0.5, 3.5},
                          {2.9, 0.5, 3.9}});
}

TEST_F(SampleTinAlongArc, AnArcThroughAVertexTakesItOnceAndGoesOnBeyondIt) {
    Lattice(3);
    std::vector<Pt3d> points;
    // The line x + y = 2 runs through the vertex (1, 1); the middle arc
    // vertex (1.2, 0.8) lies inside a triangle.
    ASSERT_TRUE(tnSampleTinAlongArc(coverage.Arc({{0.4, 1.6, 0}, {1.2, 0.8, 0}, {1.6, 0.4, 0}}),
                                    points, -9));
    ExpectPoints(points, {{0.4, 1.6, 3.6},
                          {0.5, 1.5, 3.5},
                          {1, 1, 3},
                          {1.2, 0.8, 2.8},
                          {1.5, 0.5, 2.5},
                          {1.6, 0.4, 2.4}});
}

TEST_F(SampleTinAlongArc, LocationsOutsideTheTinTakeTheDefaultZ) {
    Lattice(3);
    std::vector<Pt3d> points;
    ASSERT_TRUE(tnSampleTinAlongArc(coverage.Arc({{5, 5, 1}, {6, 6, 1}, {7, 5, 1}}), points, -9));
    ExpectPoints(points, {{5, 5, -9}, {6, 6, -9}, {7, 5, -9}});
    // From inside the TIN to outside it: the crossings up to the boundary,
    // then the outer end.
    ASSERT_TRUE(tnSampleTinAlongArc(coverage.Arc({{1.5, 0.25, 0}, {3, 0.25, 0}}), points, -9));
    ExpectPoints(points, {{1.5, 0.25, 2}, {2, 0.25, 2.5}, {3, 0.25, -9}});
}

TEST_F(SampleTinAlongArc, AnswersFalseWithoutPointsWhenThereIsNothingToSample) {
    Lattice(3);
    std::vector<Pt3d> points = {{1, 1, 1}};
    EXPECT_FALSE(tnSampleTinAlongArc(nullptr, points, 0));
    EXPECT_TRUE(points.empty());
    farcrec *arc = coverage.Arc({{0.5, 0.5, 0}, {1.5, 0.5, 0}});
    tnSetActiveTin(nullptr, tnTinList());
    EXPECT_FALSE(tnSampleTinAlongArc(arc, points, 0));
    EXPECT_TRUE(points.empty());
}

} // namespace

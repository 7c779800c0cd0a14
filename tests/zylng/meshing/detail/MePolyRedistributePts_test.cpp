#include "zylng/meshing/detail/MePolyRedistributePts.h"

#include "support/KernelLogLines.h"
#include "support/LoopSetFixtures.h"

#include <gtest/gtest.h>

using yvd_test::LoopSet;
using zyl::MeLoopSet;
using zyl::MePolyRedistributePtsImpl;

namespace {

const std::vector<Pt3d> kRedistProbes = {{1, 1}, {1, 9}, {9, 9}, {9, 1}};

// A square of side 10 whose left side has a point every 2 units.
const std::vector<Pt3d> kRedistLeftDense = {{0, 0}, {0, 2},  {0, 4},   {0, 6},
                                            {0, 8}, {0, 10}, {10, 10}, {10, 0}};

std::vector<double> SizesAtProbes(MePolyRedistributePtsImpl &a_redist) {
    std::vector<double> sizes;
    a_redist.InterpEdgeLengths({0, 1, 2, 3}, kRedistProbes, sizes);
    return sizes;
}

MeLoopSet RespacedSquare(const std::vector<double> &a_sizes, int a_type = 0) {
    const MeLoopSet in = LoopSet({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{0, 1, 2, 3}}, {a_type});
    MeLoopSet out;
    MePolyRedistributePtsImpl().RedistributeLoopPoints(in.m_loops[0], in, a_type, a_sizes, out);
    return out;
}

void ExpectLoop(const MeLoopSet &a_out, const std::vector<Pt3d> &a_pts, int a_type) {
    ASSERT_EQ(a_out.m_loops.size(), 1u);
    EXPECT_EQ(a_out.m_loopTypes, std::vector<int>{a_type});
    ASSERT_EQ(a_out.m_pts.size(), a_pts.size());
    for (size_t k = 0; k < a_pts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a_out.m_loops[0][k], k);
        EXPECT_NEAR(a_out.m_pts[k].x, a_pts[k].x, 0.01);
        EXPECT_NEAR(a_out.m_pts[k].y, a_pts[k].y, 0.01);
    }
}

} // namespace

TEST(MePolyRedistributePts, SizesFollowTheBoundaryEdgesWeightedByBias) {
    struct Case {
        std::vector<Pt3d> outer;
        std::vector<std::vector<Pt3d>> inners;
        double bias;
        std::vector<double> sizes;
    };
    const std::vector<Pt3d> hole = {{4.9, 5}, {4.95, 4.9}, {5.05, 4.9},
                                    {5.1, 5}, {5.5, 5.1},  {4.95, 5.1}};
    const std::vector<Case> cases = {
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {}, 1.0, {10, 10, 10, 10}},
        {kRedistLeftDense, {}, 1.0, {5.00892, 5.00892, 9.79527, 9.79527}},
        {kRedistLeftDense, {hole}, 1.0, {4.96661, 4.96586, 9.71356, 9.71552}},
        {kRedistLeftDense, {hole}, 0.0, {3.36034, 3.36167, 7.02831, 7.03054}},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        for (bool flag : {false, true}) {
            MePolyRedistributePtsImpl redist;
            redist.BuildSizeFunction(cases[k].outer, cases[k].inners, cases[k].bias, flag);
            const std::vector<double> sizes = SizesAtProbes(redist);
            for (size_t i = 0; i < sizes.size(); ++i)
                EXPECT_NEAR(sizes[i], cases[k].sizes[i], 1e-5) << i;
        }
    }
}

TEST(MePolyRedistributePts, LaterPolygonsKeepTheEarlierPointsButBoundTheSizes) {
    std::vector<Pt3d> far = kRedistLeftDense;
    for (Pt3d &p : far)
        p.x += 40;
    MePolyRedistributePtsImpl alone, both;
    alone.BuildSizeFunction(far, {}, 1.0, false);
    both.BuildSizeFunction({{-5, -5}, {-5, 15}, {15, 15}, {15, -5}}, {}, 1.0, false);
    both.BuildSizeFunction(far, {}, 1.0, false);
    const std::vector<double> sizes = SizesAtProbes(both);
    const std::vector<double> farOnly = SizesAtProbes(alone);
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_GT(sizes[i], farOnly[i] + 0.1);
        EXPECT_LE(sizes[i], 10.0);
    }
}

TEST(MePolyRedistributePts, WithoutASizeFunctionSizesAreZeroAndLogged) {
    yvd_test::KernelLogLines log;
    MePolyRedistributePtsImpl redist;
    EXPECT_EQ(redist.SizeAtPoint({3, 3}), 1.0);
    EXPECT_EQ(SizesAtProbes(redist), std::vector<double>(4, 0.0));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Not implemented"});
    // Respacing still ends, and an empty polygon builds no size function.
    MeLoopSet out;
    redist.RedistributeLoops(LoopSet({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{0, 1, 2, 3}}, {0}),
                             out);
    EXPECT_EQ(out.m_loops.size(), 1u);
    redist.BuildSizeFunction({}, {}, 1.0, false);
    EXPECT_EQ(redist.SizeAtPoint({3, 3}), 1.0);
}

TEST(MePolyRedistributePts, LoopsAreRespacedToTheirSizes) {
    struct Case {
        std::vector<double> sizes;
        std::vector<Pt3d> pts;
    };
    const std::vector<Case> cases = {
        {{5, 5, 5, 5}, {{0, 0}, {0, 5}, {0, 10}, {5, 10}, {10, 10}, {10, 5}, {10, 0}, {5, 0}}},
        {{4, 4, 4, 4},
         {{0, 0}, {0, 4}, {0, 8}, {2, 10}, {6, 10}, {10, 10}, {10, 6}, {10, 2}, {8, 0}, {4, 0}}},
        {{3, 3, 3, 3},
         {{0, 0},
          {0, 3.3077},
          {0, 6.3077},
          {0, 9.3077},
          {2.3077, 10},
          {5.3077, 10},
          {8.3077, 10},
          {10, 8.6923},
          {10, 5.6923},
          {10, 2.6923},
          {9.6923, 0},
          {6.6923, 0},
          {3.6923, 0}}},
        {{15, 15, 15, 15}, {{0, 0}, {8.3333, 10}, {6.6667, 0}}},
        {{20, 20, 20, 20}, {{0, 0}, {3.3333, 10}, {10, 3.3333}}},
        {{3, 5, 3, 5},
         {{0, 0},
          {0, 3.7372},
          {0, 7.8112},
          {2.5712, 10},
          {6.7226, 10},
          {10, 9.8808},
          {10, 6.6073},
          {10, 2.6098},
          {7.8652, 0},
          {3.6344, 0}}},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        ExpectLoop(RespacedSquare(cases[k].sizes, int(k % 3)), cases[k].pts, int(k % 3));
    }
    EXPECT_TRUE(RespacedSquare({100, 100, 100, 100}).m_loops.empty());
}

TEST(MePolyRedistributePts, ThreePointLoopsAreNotForcedToThirds) {
    const MeLoopSet in = LoopSet({{0, 0}, {10, 0}, {0, 10}}, {{0, 1, 2}}, {0});
    MeLoopSet coarse, fine;
    MePolyRedistributePtsImpl redist;
    redist.RedistributeLoopPoints(in.m_loops[0], in, 0, {15, 15, 15}, coarse);
    EXPECT_TRUE(coarse.m_loops.empty());
    redist.RedistributeLoopPoints(in.m_loops[0], in, 0, {10, 10, 10}, fine);
    ExpectLoop(fine, {{0, 0}, {6.6667, 3.3333}, {0, 9.4281}}, 0);

    // A second loop continues the numbering of the points already there.
    redist.RedistributeLoopPoints(in.m_loops[0], in, 1, {10, 10, 10}, fine);
    ASSERT_EQ(fine.m_loops.size(), 2u);
    EXPECT_EQ(fine.m_loops[1], (std::vector<size_t>{3, 4, 5}));
    EXPECT_EQ(fine.m_loopTypes, (std::vector<int>{0, 1}));
}

TEST(MePolyRedistributePts, SizesOfZeroStillEnd) {
    const MeLoopSet out = RespacedSquare({0, 0, 0, 0});
    ASSERT_EQ(out.m_loops.size(), 1u);
    EXPECT_GT(out.m_pts.size(), 4u);
}

#include "zylng/meshing/detail/MeIntersectPolys.h"

#include "support/LoopSetFixtures.h"
#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

using yvd_test::ExpectLoopSet;
using yvd_test::Loops;
using yvd_test::LoopSet;
using zyl::MeIntersectPolys;
using zyl::MeLoopSet;

namespace {

MeLoopSet Merge(const std::vector<MeLoopSet> &a_inputs) {
    MeIntersectPolys intersector;
    intersector.SetupForMerge(a_inputs, 1e-9);
    intersector.BuildEnvelopes();
    intersector.PrepareMerge();
    intersector.UniteOverlapping();
    MeLoopSet out;
    out.m_anchorPts = {7};
    intersector.WriteResult(out);
    EXPECT_TRUE(out.m_anchorPts.empty());
    return out;
}

double LoopArea(const MeLoopSet &a_set, size_t a_loop) {
    std::vector<Pt3d> pts;
    for (size_t idx : a_set.m_loops[a_loop])
        pts.push_back(a_set.m_pts[idx]);
    return gmPolygonArea(pts.data(), static_cast<long long>(pts.size()));
}

MeLoopSet Cut(const MeLoopSet &a_input) {
    MeIntersectPolys intersector;
    intersector.SetupForCut(a_input, 1e-9);
    intersector.BuildEnvelopes();
    intersector.SubtractInsides();
    MeLoopSet out;
    intersector.WriteResult(out);
    return out;
}

// Five loops of four consecutive points: a type-2 loop, a type-0 loop that
// holds it, and three loops inside the type-0 loop, the last also inside the
// type-2 loop.
const std::vector<Pt3d> kNestedPts{{1, 1},   {1, 3},     {4, 3},     {4, 1},     {0, 0},
                                   {0, 4},   {8, 4},     {8, 0},     {5, 1},     {7, 1},
                                   {7, 2},   {5, 2},     {5, 3},     {7, 3},     {7, 3.5},
                                   {5, 3.5}, {1.5, 1.5}, {3.5, 1.5}, {3.5, 2.5}, {1.5, 2.5}};
const Loops kNestedLoops{
    {0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18, 19}};

} // namespace

TEST(MeIntersectPolys, GroupsLoopsIntoPolygonsTypeTwoFirst) {
    MeIntersectPolys intersector;
    std::vector<std::vector<size_t>> groups{{9}};
    intersector.IntersectAndUnite(LoopSet(kNestedPts, kNestedLoops, {2, 0, 1, 1, 1}), groups);
    EXPECT_EQ(groups, (std::vector<std::vector<size_t>>{{0, 4}, {1, 2, 3}}));
}

TEST(MeIntersectPolys, ALoopStartingOnTheBoundaryIsNotAssigned) {
    MeIntersectPolys intersector;
    std::vector<std::vector<size_t>> groups;
    intersector.IntersectAndUnite(LoopSet({{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 2}, {1, 2}, {1, 3}},
                                          {{0, 1, 2, 3}, {4, 5, 6}}, {0, 1}),
                                  groups);
    EXPECT_EQ(groups, (std::vector<std::vector<size_t>>{{0}}));
}

TEST(MeIntersectPolys, MergeDropsNestedLoopsUnlessATypeTwoLoopHoldsThem) {
    const MeLoopSet out = Merge({LoopSet(kNestedPts, kNestedLoops, {2, 1, 1, 1, 1})});
    ExpectLoopSet(out, kNestedPts, {}, {{0, 1, 2, 3}, {4, 5, 6, 7}, {16, 17, 18, 19}}, {2, 1, 1});
}

TEST(MeIntersectPolys, UnionThatEnclosesAnAreaGivesAnOutsideLoop) {
    // Two U shapes facing each other close a square between them.
    const MeLoopSet left = LoopSet({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {3, 3}, {3, 4}, {0, 4}},
                                   {{0, 1, 2, 3, 4, 5, 6, 7}}, {1});
    const MeLoopSet right =
        LoopSet({{2, 0}, {5, 0}, {5, 4}, {2, 4}, {2, 3}, {4, 3}, {4, 1}, {2, 1}},
                {{0, 1, 2, 3, 4, 5, 6, 7}}, {1});
    const MeLoopSet out = Merge({left, right});
    ASSERT_EQ(out.m_loopTypes, (std::vector<int>{0, 1}));
    // The enclosed rectangle from (1,1) to (4,3) runs clockwise, the outline
    // counter-clockwise; both keep the loaded points' indices.
    EXPECT_DOUBLE_EQ(LoopArea(out, 0), -6.0);
    EXPECT_DOUBLE_EQ(LoopArea(out, 1), 20.0);
    EXPECT_EQ(out.m_pts.size(), 16u);
}

TEST(MeIntersectPolys, UnionOfTwoPolygonsLeavesBothLoops) {
    // Boxes overlap but the shapes only share a corner: the union is two
    // polygons, so both loops stay as they were.
    const MeLoopSet out =
        Merge({LoopSet({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 1}}, {{0, 1, 2, 3, 4}}, {1}),
               LoopSet({{2, 2}, {4, 2}, {4, 4}, {2, 4}}, {{0, 1, 2, 3}}, {1})});
    EXPECT_EQ(out.m_loops, (Loops{{0, 1, 2, 3, 4}, {2, 6, 7, 8}}));
}

TEST(MeIntersectPolys, DegenerateLoopsTakeNoPart) {
    // A loop of two distinct points would fail the polygon library's overlay.
    const MeLoopSet out = Merge({LoopSet({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {3, 3}},
                                         {{0, 1, 2, 3}, {4, 5, 4}}, {1, 1})});
    EXPECT_EQ(out.m_loops, (Loops{{0, 1, 2, 3}}));
    const MeLoopSet cut = Cut(
        LoopSet({{0, 0}, {0, 4}, {4, 4}, {4, 0}, {-1, 1}, {1, 1}}, {{0, 1, 2, 3}, {4, 5}}, {0, 1}));
    EXPECT_EQ(cut.m_loops, (Loops{{0, 1, 2, 3}}));
}

TEST(MeIntersectPolys, CutKeepsInsideLoopsWithinAndConsumesCrossingOnes) {
    const std::vector<Pt3d> pts{{0, 0}, {0, 4}, {4, 4}, {4, 0}, {1, 1}, {2, 1},
                                {2, 2}, {1, 2}, {3, 1}, {5, 1}, {5, 2}, {3, 2}};
    const MeLoopSet out =
        Cut(LoopSet(pts, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}, {0, 1, 1}));
    ASSERT_EQ(out.m_loopTypes, (std::vector<int>{1, 0}));
    EXPECT_EQ(out.m_loops[0], (std::vector<size_t>{4, 5, 6, 7}));
    // The square with its right side bitten, clockwise: (4,1) and (4,2) are new.
    EXPECT_DOUBLE_EQ(LoopArea(out, 1), -15.0);
    EXPECT_EQ(out.m_loops[1].size(), 8u);
    EXPECT_EQ(out.m_pts.size(), 14u);
}

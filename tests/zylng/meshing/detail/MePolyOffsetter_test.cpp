#include "zylng/meshing/detail/MePolyOffsetter.h"

#include "support/LoopSetFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using yvd_test::LoopSet;
using zyl::MeLoopSet;
using zyl::MePolyOffsetter;
using zyl::MePolyOffsetterImpl;

namespace {

constexpr double kRow = 3.464101615136; // 4 * 0.866025403784

// The clockwise square of side 12 with a point every 4 units, from (0,4) up.
std::vector<Pt3d> OffsetSquare12() {
    return {{0, 4},  {0, 8},  {0, 12}, {4, 12}, {8, 12}, {12, 12},
            {12, 8}, {12, 4}, {12, 0}, {8, 0},  {4, 0},  {0, 0}};
}

// The counter-clockwise hole with a slot 4 wide cut in from its right side;
// a narrowed mouth moves its two outer corners 1 towards the slot.
std::vector<Pt3d> OffsetSlotHole(bool a_narrowed) {
    const double lower = a_narrowed ? 5 : 4, upper = a_narrowed ? 7 : 8;
    return {{0, 4},      {0, 0},   {4, 0},    {8, 0},    {12, 0}, {12, lower}, {10, 4},
            {8, 4},      {6, 4},   {6, 5.33}, {6, 6.66}, {6, 8},  {8, 8},      {10, 8},
            {12, upper}, {12, 12}, {8, 12},   {4, 12},   {0, 12}, {0, 8}};
}

std::vector<Pt3d> LoopPoints(const MeLoopSet &a_set, size_t a_loop) {
    std::vector<Pt3d> pts;
    for (size_t idx : a_set.m_loops[a_loop])
        pts.push_back(a_set.m_pts[idx]);
    return pts;
}

void ExpectPoints(const std::vector<Pt3d> &a_actual, const std::vector<Pt3d> &a_expected) {
    ASSERT_EQ(a_actual.size(), a_expected.size());
    for (size_t k = 0; k < a_expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(a_actual[k].x, a_expected[k].x, 1e-9);
        EXPECT_NEAR(a_actual[k].y, a_expected[k].y, 1e-9);
    }
}

bool HoldsPoint(const std::vector<Pt3d> &a_pts, const Pt3d &a_point) {
    for (const Pt3d &p : a_pts) {
        if (std::fabs(p.x - a_point.x) < 1e-9 && std::fabs(p.y - a_point.y) < 1e-9)
            return true;
    }
    return false;
}

MeLoopSet OffsetOnce(const std::vector<Pt3d> &a_loop, int a_type) {
    MeLoopSet out;
    EXPECT_TRUE(MePolyOffsetter::New()->Offset(a_loop, a_type, out, 1e-9));
    return out;
}

} // namespace

TEST(MePolyOffsetter, RowsOfOuterLoopsAreCutAtTheirCrossingsAndStartAtAnAnchor) {
    const MeLoopSet square = OffsetOnce(OffsetSquare12(), 0);
    ASSERT_EQ(square.m_loops.size(), 1u);
    EXPECT_EQ(square.m_loopTypes, std::vector<int>{0});
    ExpectPoints(
        LoopPoints(square, 0),
        {{2, kRow}, {kRow, 6}, {6, 8.535898384864}, {8.535898384864, 6}, {10, kRow}, {6, kRow}});
    EXPECT_EQ(square.m_anchorPts, std::vector<size_t>{square.m_loops[0].front()});

    std::vector<Pt3d> notched = OffsetSquare12();
    notched.insert(notched.begin() + 7, Pt3d(8, 6, 0)); // (12,8), (8,6), (12,4)
    const MeLoopSet cut = OffsetOnce(notched, 0);
    ASSERT_FALSE(cut.m_loops.empty());
    ExpectPoints(LoopPoints(cut, 0), {{4.685263476351922, 7.221161861215922},
                                      {4.6852634763519205, 3.996872001399251},
                                      {5.460870675060171, kRow},
                                      {2, kRow},
                                      {kRow, 6}});
}

TEST(MePolyOffsetter, HoleRowsFanRoundReflexCorners) {
    // The notched square run counter-clockwise as a hole.
    const std::vector<Pt3d> notchedHole = {{0, 4},  {0, 0},  {4, 0},  {8, 0},   {12, 0},
                                           {12, 4}, {8, 6},  {12, 8}, {12, 12}, {8, 12},
                                           {4, 12}, {0, 12}, {0, 8}};
    const MeLoopSet ring = OffsetOnce(notchedHole, 1);
    ASSERT_EQ(ring.m_loops.size(), 1u);
    EXPECT_EQ(ring.m_loopTypes, std::vector<int>{1});
    const std::vector<Pt3d> pts = LoopPoints(ring, 0);
    ASSERT_EQ(pts.size(), 21u);
    EXPECT_NEAR(pts[0].x, -kRow, 1e-9);
    EXPECT_NEAR(pts[0].y, 10, 1e-9);
    for (const Pt3d &p : {Pt3d(-3.255190725395845, -1.1847925309034981, 0),
                          Pt3d(-1.1847925309034972, -3.255190725395845, 0),
                          Pt3d(15.120648626714006, 5.92866691825494, 0),
                          Pt3d(15.120648626714004, 6.07133308174506, 0)})
        EXPECT_TRUE(HoldsPoint(pts, p)) << p.x << " " << p.y;

    const MeLoopSet slot = OffsetOnce(OffsetSlotHole(false), 1);
    ASSERT_EQ(slot.m_loops.size(), 1u);
    const std::vector<Pt3d> slotPts = LoopPoints(slot, 0);
    EXPECT_EQ(slotPts.size(), 28u);
    for (const Pt3d &p : {Pt3d(11, 5.732050807568, 0), Pt3d(9, 5.732050807568, 0),
                          Pt3d(7.1518137870327205, 5.995, 0), Pt3d(9, 6.267949192432, 0),
                          Pt3d(11, 6.267949192432, 0)})
        EXPECT_TRUE(HoldsPoint(slotPts, p)) << p.x << " " << p.y;
}

TEST(MePolyOffsetter, NarrowedSlotSplitsOffAClockwiseLoop) {
    const MeLoopSet out = OffsetOnce(OffsetSlotHole(true), 1);
    ASSERT_EQ(out.m_pts.size(), 30u);
    ExpectPoints({out.m_pts[28], out.m_pts[29]},
                 {{15.470870789949158, 5.9999999999999885}, {9.60769515458896, 6}});
    const yvd_test::Loops loops = {
        {29, 14, 15, 16}, {28, 20, 21, 22, 23, 24, 25, 26, 27, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    EXPECT_EQ(out.m_loops, loops);
    EXPECT_EQ(out.m_loopTypes, (std::vector<int>{2, 1}));
    EXPECT_EQ(out.m_anchorPts, (std::vector<size_t>{28, 29}));
    ExpectPoints(LoopPoints(out, 0), {{9.60769515458896, 6},
                                      {9, 5.732050807568},
                                      {7.1518137870327205, 5.995},
                                      {9, 6.267949192432}});
}

TEST(MePolyOffsetter, ConvexCornersOnlyAtBothEndsOfEveryEdgeBuildNoRow) {
    const MeLoopSet before = LoopSet({{1, 2}}, {{0}}, {0});
    for (const std::vector<Pt3d> &loop : {std::vector<Pt3d>{{0, 0}, {0, 10}, {10, 10}, {10, 0}},
                                          std::vector<Pt3d>{{0, 0}, {0, 10}, {10, 0}}}) {
        MeLoopSet out = before;
        EXPECT_FALSE(MePolyOffsetter::New()->Offset(loop, 0, out, 1e-9));
        EXPECT_EQ(out.m_pts.size(), 1u);
        EXPECT_EQ(out.m_loops, before.m_loops);
    }
}

TEST(MePolyOffsetter, ConvexHolesGetApexesAndCornerPoints) {
    const MeLoopSet square = OffsetOnce({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
    ASSERT_EQ(square.m_loops.size(), 1u);
    const std::vector<Pt3d> pts = LoopPoints(square, 0);
    ASSERT_EQ(pts.size(), 12u);
    // No crossing, so the row keeps its order and starts at its first point.
    ExpectPoints({pts[0], pts[1], pts[2]}, {{5, 18.66025403784},
                                            {-2.9619813272587443, 18.13797681348961},
                                            {-8.137976813489614, 12.961981327258743}});

    std::vector<Pt3d> hexagon;
    for (int k = 0; k < 6; ++k)
        hexagon.emplace_back(std::cos(k * M_PI / 3), std::sin(k * M_PI / 3), 0.0);
    const MeLoopSet hex = OffsetOnce(hexagon, 1);
    ASSERT_EQ(hex.m_loops.size(), 1u);
    const std::vector<Pt3d> hexPts = LoopPoints(hex, 0);
    ASSERT_EQ(hexPts.size(), 12u);
    for (size_t k = 0; k < hexPts.size(); ++k) {
        const double r = std::hypot(hexPts[k].x, hexPts[k].y);
        EXPECT_TRUE(std::fabs(r - 1.732050807568) < 1e-6 || std::fabs(r - 1.8660254038) < 1e-6)
            << k << " " << r;
        if (k > 0) {
            EXPECT_GT(std::fabs(r - std::hypot(hexPts[k - 1].x, hexPts[k - 1].y)), 0.1);
        }
    }
}

TEST(MePolyOffsetter, RepeatedPointsChangeNothing) {
    const MeLoopSet plain = OffsetOnce(OffsetSquare12(), 0);
    std::vector<Pt3d> closed = OffsetSquare12();
    closed.push_back(closed.front());
    std::vector<Pt3d> doubled = OffsetSquare12();
    doubled.insert(doubled.begin() + 4, doubled[4]);
    for (const std::vector<Pt3d> &loop : {closed, doubled}) {
        const MeLoopSet out = OffsetOnce(loop, 0);
        ASSERT_EQ(out.m_loops.size(), 1u);
        ExpectPoints(LoopPoints(out, 0), LoopPoints(plain, 0));
    }
}

TEST(MePolyOffsetter, OffsetToPtLoopsHandsOutPointsAndKeepsListsOnFailure) {
    MePolyOffsetterImpl offsetter;
    std::vector<std::vector<Pt3d>> loops;
    std::vector<int> types;
    ASSERT_TRUE(offsetter.OffsetToPtLoops(OffsetSquare12(), 0, loops, types));
    EXPECT_EQ(types, std::vector<int>{0});
    ASSERT_EQ(loops.size(), 1u);
    ExpectPoints(loops[0], LoopPoints(OffsetOnce(OffsetSquare12(), 0), 0));

    EXPECT_FALSE(offsetter.OffsetToPtLoops({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 0, loops, types));
    EXPECT_EQ(loops.size(), 1u);
    EXPECT_EQ(types, std::vector<int>{0});
}

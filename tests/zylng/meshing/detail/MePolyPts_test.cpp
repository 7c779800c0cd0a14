#include "zylng/meshing/detail/MePolyPts.h"

#include "zylng/misc/ZyLog.h"

#include <gtest/gtest.h>

#include <sstream>

using zyl::MePolyPts;

namespace {

MePolyPts PolyPtsOf(const std::vector<Pt3d> &a_pts) {
    MePolyPts polyPts;
    polyPts.Pts() = a_pts;
    return polyPts;
}

// Collapse, intersect, walk and split, the order the cleaner drives them in.
MePolyPts::LoopList SplitLoop(MePolyPts &a_polyPts) {
    const MePolyPts::Loop loop = a_polyPts.CollapsedLoop();
    a_polyPts.IntersectSegments(loop);
    std::list<size_t> walk = a_polyPts.LoopWithIntersectionPts(loop);
    MePolyPts::LoopList loops;
    MePolyPts::SplitIntoLoops(walk, loops);
    EXPECT_TRUE(walk.empty());
    return loops;
}

using Loops = std::vector<MePolyPts::Loop>;
Loops AsVector(const MePolyPts::LoopList &a_loops) { return {a_loops.begin(), a_loops.end()}; }

std::string OtherErrors() {
    std::ostringstream text;
    zyl::ZyLog::Instance().ReportOtherErrors(text);
    return text.str();
}

} // namespace

TEST(MePolyPts, SimpleLoopPassesUnchanged) {
    MePolyPts polyPts = PolyPtsOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_EQ(AsVector(SplitLoop(polyPts)), (Loops{{0, 1, 2, 3}}));
    EXPECT_EQ(polyPts.Pts().size(), 4u);
}

TEST(MePolyPts, CoincidentPointsShareTheLowestIndex) {
    // Three points at one place map to the first; a point farther than the
    // tolerance stays apart.
    MePolyPts polyPts = PolyPtsOf({{0, 0}, {1, 0}, {1, 1e-10}, {1, -1e-10}, {1, 1e-8}, {0, 1}});
    EXPECT_EQ(polyPts.CoincidentPtMap(), (std::vector<size_t>{0, 1, 1, 1, 4, 5}));
    EXPECT_EQ(polyPts.CollapsedLoop(), (MePolyPts::Loop{0, 1, 4, 5}));
    // The last point is not compared with the first.
    EXPECT_EQ(PolyPtsOf({{0, 0}, {1, 0}, {0, 0}}).CollapsedLoop(), (MePolyPts::Loop{0, 1, 0}));
    EXPECT_TRUE(MePolyPts().CollapsedLoop().empty());
}

TEST(MePolyPts, FigureEightSplitsAtItsCrossing) {
    MePolyPts polyPts = PolyPtsOf({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_EQ(AsVector(SplitLoop(polyPts)), (Loops{{4, 1, 2}, {0, 4, 3}}));
    ASSERT_EQ(polyPts.Pts().size(), 5u);
    EXPECT_EQ(polyPts.Pts()[4], Pt3d(1, 1, 0));
}

TEST(MePolyPts, SplitRemovesSpikesAndClosesLoopsInOrder) {
    const std::vector<std::pair<std::list<size_t>, Loops>> cases = {
        {{0, 1, 2, 1, 3}, {{0, 1, 3}}},               // spike 1, 2, 1
        {{0, 1, 2, 3, 2, 1, 4}, {{0, 1, 4}}},         // spikes that appear in turn
        {{0, 1, 2, 0, 3, 4}, {{0, 1, 2}, {0, 3, 4}}}, // a point passed twice
        {{5, 6}, {{5, 6}}},                           // too short to be a polygon
    };
    for (const auto &[sequence, loops] : cases) {
        std::list<size_t> walk = sequence;
        MePolyPts::LoopList split;
        MePolyPts::SplitIntoLoops(walk, split);
        EXPECT_EQ(AsVector(split), loops);
        EXPECT_TRUE(walk.empty());
    }
}

TEST(MePolyPts, CollinearOverlapMeetsAtTheFarEnds) {
    // a-b from (0,0) to (4,0) and c-d from (3,0) back to (1,0): d lies on a-b
    // and b does not lie on c-d; the starts are not tested. The edge from
    // (1,5) ends on a-b at (3,0), and the closing edge from (1,0) runs along it.
    MePolyPts polyPts = PolyPtsOf({{0, 0}, {4, 0}, {3, 0}, {1, 0}, {1, 5}});
    const MePolyPts::Loop loop{0, 1, 4, 2, 3};
    polyPts.IntersectSegments(loop);
    const std::list<size_t> walk = polyPts.LoopWithIntersectionPts(loop);
    EXPECT_EQ(std::vector<size_t>(walk.begin(), walk.end()),
              (std::vector<size_t>{0, 3, 2, 1, 4, 2, 3}));
    EXPECT_EQ(polyPts.Pts().size(), 5u);
}

TEST(MePolyPts, RemovesLoopsByOrientation) {
    MePolyPts polyPts = PolyPtsOf({{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 6}});
    const MePolyPts::Loop ccw{0, 1, 2}, cw{2, 1, 0}, flat{3, 4};
    const std::vector<std::pair<int, Loops>> cases = {
        {0, {cw, flat}}, {1, {ccw, flat}}, {2, {ccw, cw, flat}}};
    for (const auto &[loopType, kept] : cases) {
        MePolyPts::LoopList loops{ccw, cw, flat};
        polyPts.RemoveLoopsByOrientation(loops, loopType);
        EXPECT_EQ(AsVector(loops), kept) << loopType;
    }
}

TEST(MePolyPts, ClassifiesLoopsOfAHole) {
    // 0-3 a counter-clockwise square of side 8, 4-7 a clockwise square inside
    // it, 8-11 a counter-clockwise square inside it, 12-15 a separate
    // counter-clockwise square.
    MePolyPts polyPts = PolyPtsOf({{0, 0},
                                   {8, 0},
                                   {8, 8},
                                   {0, 8},
                                   {1, 1},
                                   {1, 3},
                                   {3, 3},
                                   {3, 1},
                                   {5, 5},
                                   {7, 5},
                                   {7, 7},
                                   {5, 7},
                                   {10, 0},
                                   {12, 0},
                                   {12, 2},
                                   {10, 2}});
    const MePolyPts::Loop outer{0, 1, 2, 3}, clockwiseIn{4, 5, 6, 7}, ccwIn{8, 9, 10, 11},
        apart{12, 13, 14, 15};
    const std::vector<std::tuple<Loops, Loops, std::vector<int>>> cases = {
        {{outer, clockwiseIn}, {outer, clockwiseIn}, {1, 2}},
        {{outer, apart}, {outer, apart}, {1, 1}},
        {{outer, ccwIn}, {outer}, {1}},
        {{clockwiseIn, apart}, {apart}, {1}},
    };
    for (const auto &[input, kept, types] : cases) {
        MePolyPts::LoopList loops(input.begin(), input.end());
        std::vector<int> loopTypes;
        polyPts.ClassifyLoopsFromInPolyAndRemoveInvalid(loops, loopTypes);
        EXPECT_EQ(AsVector(loops), kept);
        EXPECT_EQ(loopTypes, types);
    }
}

TEST(MePolyPts, LoopInTwoLoopsKeepsItsOrientationVerdictAndIsLogged) {
    MePolyPts polyPts = PolyPtsOf({{0, 0},
                                   {8, 0},
                                   {8, 8},
                                   {0, 8},
                                   {1, 1},
                                   {7, 1},
                                   {7, 7},
                                   {1, 7},
                                   {2, 2},
                                   {2, 3},
                                   {3, 3},
                                   {3, 2}});
    MePolyPts::LoopList loops{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
    std::vector<int> loopTypes;
    OtherErrors();
    polyPts.ClassifyLoopsFromInPolyAndRemoveInvalid(loops, loopTypes);
    // The clockwise square in both others is dropped by its orientation; the
    // middle one lies in the outer one, which is kept, and so is dropped too.
    EXPECT_EQ(AsVector(loops), (Loops{{0, 1, 2, 3}}));
    EXPECT_EQ(loopTypes, (std::vector<int>{1}));
    // Logged at the level of failed checks, which no report collects.
    EXPECT_EQ(OtherErrors(), "");
}

TEST(MePolyPts, AnswersContainment) {
    MePolyPts polyPts = PolyPtsOf({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {4, 2}, {5, 2}});
    const MePolyPts::Loop square{0, 1, 2, 3};
    EXPECT_TRUE(polyPts.LoopInsideLoop(square, {4, 5}));     // one point on the boundary
    EXPECT_FALSE(polyPts.LoopInsideLoop(square, {4, 5, 6})); // one point outside
    EXPECT_TRUE(polyPts.LoopInsideLoop({3, 2, 1, 0}, {4}));  // either orientation
    EXPECT_FALSE(polyPts.LoopInsideLoop({0, 1}, {4}));       // too short a ring
    EXPECT_TRUE(polyPts.LoopInsideLoop({0, 1}, {}));
    const std::vector<Pt3d> closed{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    EXPECT_TRUE(polyPts.LoopInsidePolygon(closed, {4, 5}));
    // The caller closes the ring: three corners alone hold nothing.
    EXPECT_FALSE(polyPts.LoopInsidePolygon({{0, 0}, {4, 0}, {4, 4}}, {4}));
}

TEST(MePolyPts, AddsUniquePoints) {
    MePolyPts polyPts = PolyPtsOf({{0, 0}, {1, 0}, {1, 0}});
    EXPECT_EQ(polyPts.AddUniquePt({1, 1e-10}), 1u);
    EXPECT_EQ(polyPts.Pts().size(), 3u);
    EXPECT_EQ(polyPts.AddUniquePt({2, 0}), 3u);
    EXPECT_EQ(polyPts.Pts().size(), 4u);
    EXPECT_EQ(polyPts.AddUniquePt({2, 0}), 3u);
}

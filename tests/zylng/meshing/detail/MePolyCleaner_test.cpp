#include "zylng/meshing/detail/MePolyCleaner.h"

#include "support/LoopSetFixtures.h"

#include <gtest/gtest.h>

using yvd_test::ExpectLoopSet;
using yvd_test::Loops;
using yvd_test::LoopSet;
using zyl::MeLoopSet;
using zyl::MePolyCleaner;

namespace {

struct CleanCase {
    std::vector<Pt3d> pts;
    std::vector<Pt3d> created;
    Loops loops;
    std::vector<int> types;
};

struct UniteCase {
    std::vector<MeLoopSet> records;
    std::vector<Pt3d> created;
    Loops loops;
    std::vector<int> types;
    // Where the polygon library may start a united loop elsewhere.
    bool cyclic = false;
};

// Records of one counter-clockwise type-1 loop each over all their points.
std::vector<MeLoopSet> InsideRecords(const std::vector<std::vector<Pt3d>> &a_rings) {
    std::vector<MeLoopSet> records;
    for (const std::vector<Pt3d> &ring : a_rings) {
        std::vector<size_t> loop;
        for (size_t k = 0; k < ring.size(); ++k)
            loop.push_back(k);
        records.push_back(LoopSet(ring, {loop}, {1}));
    }
    return records;
}

std::vector<Pt3d> AllPts(const std::vector<MeLoopSet> &a_records) {
    std::vector<Pt3d> pts;
    for (const MeLoopSet &record : a_records)
        pts.insert(pts.end(), record.m_pts.begin(), record.m_pts.end());
    return pts;
}

void ExpectUnite(const std::vector<UniteCase> &a_cases) {
    const auto cleaner = MePolyCleaner::New();
    for (size_t k = 0; k < a_cases.size(); ++k) {
        SCOPED_TRACE(k);
        const UniteCase &c = a_cases[k];
        MeLoopSet out = LoopSet({{9, 9}}, {{0}}, {0});
        out.m_anchorPts = {0};
        cleaner->UniteOffsetOutputs(c.records, out, 1e-9);
        ExpectLoopSet(out, AllPts(c.records), c.created, c.loops, c.types, c.cyclic);
        EXPECT_TRUE(out.m_anchorPts.empty());
    }
}

} // namespace

TEST(MePolyCleaner, NewGivesACleaner) { EXPECT_NE(MePolyCleaner::New(), nullptr); }

TEST(MePolyCleaner, CleansOutsideOffsetLoops) {
    const std::vector<CleanCase> cases = {
        {{{0, 0}, {1, 1}, {1, 0}}, {}, {{0, 1, 2}}, {0}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}, {{0, 1, 2, 3}}, {0}},
        // A segment through an earlier vertex, then through a later one.
        {{{0, 0}, {1, 1}, {0, 2}, {1, 2}, {1, 0}}, {}, {{1, 2, 3}, {0, 1, 4}}, {0, 0}},
        {{{0, 2}, {1, 2}, {1, 0}, {0, 0}, {1, 1}}, {}, {{4, 2, 3}, {0, 1, 4}}, {0, 0}},
        // Two crossings; the counter-clockwise triangle between them goes.
        {{{0, 0}, {3, 3}, {0, 6}, {2, 6}, {2, 0}},
         {{2, 2}, {2, 4}},
         {{6, 2, 3}, {0, 5, 4}},
         {0, 0}},
        {{{2, 6}, {2, 0}, {0, 0}, {3, 3}, {0, 6}},
         {{2, 2}, {2, 4}},
         {{5, 1, 2}, {0, 6, 4}},
         {0, 0}},
        // Repeated points.
        {{{1, 0}, {0, 0}, {0, 0}, {1, 1}}, {}, {{0, 1, 3}}, {0}},
        {{{4, 6}, {2, 3}, {4, 0}, {0, 0}, {2, 3}, {0, 6}}, {}, {{1, 2, 3}, {0, 1, 5}}, {0, 0}},
        {{{4, 2}, {0, 6}, {4, 6}, {4, 2}, {4, 0}, {0, 0}}, {}, {{0, 1, 2}, {0, 4, 5}}, {0, 0}},
        // Stretches run twice in opposite directions vanish.
        {{{0, 0}, {0, 6}, {4, 6}, {4, 4}, {0, 4}, {0, 2}, {4, 2}, {4, 0}},
         {},
         {{4, 1, 2, 3}, {0, 5, 6, 7}},
         {0, 0}},
        {{{2, 4}, {0, 4}, {0, 2}, {4, 2}, {4, 0}, {0, 0}, {0, 6}, {4, 6}},
         {},
         {{2, 3, 4, 5}, {0, 1, 6, 7}},
         {0, 0}},
        {{{4, 4}, {0, 4}, {0, 2}, {4, 2}, {4, 0}, {0, 0}, {0, 3}, {0, 6}, {4, 6}},
         {},
         {{2, 3, 4, 5}, {0, 1, 7, 8}},
         {0, 0}},
        {{{4, 4}, {0, 4}, {0, 2}, {4, 2}, {4, 0}, {0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 6}, {4, 6}},
         {},
         {{2, 3, 4, 5}, {0, 1, 9, 10}},
         {0, 0}},
        {{{8, 4},
          {4, 4},
          {4, 2},
          {8, 2},
          {8, 0},
          {0, 0},
          {0, 2},
          {4, 2},
          {4, 4},
          {0, 4},
          {0, 6},
          {8, 6}},
         {},
         {{2, 3, 4, 5, 6}, {0, 1, 9, 10, 11}},
         {0, 0}},
        {{{8, 4},
          {4, 4},
          {4, 2},
          {8, 2},
          {8, 0},
          {0, 0},
          {0, 1},
          {4, 1},
          {4, 5},
          {0, 5},
          {0, 6},
          {8, 6}},
         {},
         {{2, 3, 4, 5, 6, 7}, {0, 1, 8, 9, 10, 11}},
         {0, 0}},
        {{{8, 4},
          {4, 4},
          {4, 2},
          {8, 2},
          {8, 0},
          {0, 0},
          {0, 3},
          {4, 3},
          {4, 5},
          {0, 5},
          {0, 6},
          {8, 6}},
         {},
         {{7, 2, 3, 4, 5, 6}, {0, 1, 8, 9, 10, 11}},
         {0, 0}},
        {{{8, 4},
          {4, 4},
          {4, 2},
          {8, 2},
          {8, 0},
          {0, 0},
          {0, 2.5},
          {4, 2.5},
          {4, 3.5},
          {0, 3.5},
          {0, 6},
          {8, 6}},
         {},
         {{7, 2, 3, 4, 5, 6}, {0, 1, 8, 9, 10, 11}},
         {0, 0}},
    };
    const auto cleaner = MePolyCleaner::New();
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        MeLoopSet out;
        out.m_anchorPts = {3};
        cleaner->CleanOffsetLoop(cases[k].pts, 0, 1e-9, out);
        ExpectLoopSet(out, cases[k].pts, cases[k].created, cases[k].loops, cases[k].types);
        EXPECT_EQ(out.m_anchorPts, (std::vector<size_t>{3}));
    }
}

TEST(MePolyCleaner, CleansHoleOffsetLoops) {
    const std::vector<CleanCase> cases = {
        // A rectangle with a twisted notch: the clockwise diamond is kept as
        // type 2, the counter-clockwise one between the crossings goes.
        {{{0, 0}, {8, 0}, {8, 2}, {6, 4}, {4, 2}, {3, 3}, {4, 4}, {6, 2}, {8, 4}, {8, 6}, {0, 6}},
         {{7, 3}, {5, 3}},
         {{12, 4, 5, 6}, {0, 1, 2, 11, 8, 9, 10}},
         {2, 1}},
        {{{8, 6}, {0, 6}, {0, 0}, {8, 0}, {8, 2}, {6, 4}, {4, 2}, {3, 3}, {4, 4}, {6, 2}, {8, 4}},
         {{7, 3}, {5, 3}},
         {{12, 6, 7, 8}, {0, 1, 2, 3, 4, 11, 10}},
         {2, 1}},
        {{{6, 4}, {4, 2}, {3, 3}, {4, 4}, {6, 2}, {8, 4}, {8, 6}, {0, 6}, {0, 0}, {6, 0}, {8, 2}},
         {{5, 3}, {7, 3}},
         {{11, 1, 2, 3}, {12, 5, 6, 7, 8, 9, 10}},
         {2, 1}},
        {{{6, 4}, {4, 2}, {3, 3}, {4, 4}, {6, 2}, {8, 4}, {8, 6}, {0, 6}, {0, 0}, {6, 0}, {6, 2}},
         {{5, 3}},
         {{11, 1, 2, 3}, {4, 5, 6, 7, 8, 9}},
         {2, 1}},
        // Back to (4,0) without crossing: the lobe inside goes.
        {{{8, 6}, {0, 6}, {0, 0}, {4, 0}, {5, 2}, {3, 4}, {3, 2}, {4, 0}, {8, 0}},
         {},
         {{0, 1, 2, 3, 8}},
         {1}},
    };
    const auto cleaner = MePolyCleaner::New();
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        MeLoopSet out;
        cleaner->CleanOffsetLoop(cases[k].pts, 1, 1e-9, out);
        ExpectLoopSet(out, cases[k].pts, cases[k].created, cases[k].loops, cases[k].types);
    }
}

TEST(MePolyCleaner, EmptyInputGivesAnEmptyResult) {
    const auto cleaner = MePolyCleaner::New();
    MeLoopSet out = LoopSet({{1, 1}}, {{0}}, {0});
    cleaner->CleanOffsetLoop({}, 0, 1e-9, out);
    ExpectLoopSet(out, {}, {}, {}, {});
    cleaner->UniteOffsetOutputs({}, out, 1e-9);
    ExpectLoopSet(out, {}, {}, {}, {});
    cleaner->CleanOffsetOutput(MeLoopSet(), out, 1e-9);
    ExpectLoopSet(out, {}, {}, {}, {});
}

TEST(MePolyCleaner, MergesInsideLoopsKeepingApartOnesUnchanged) {
    ExpectUnite({
        // Disjoint.
        {{LoopSet({{0, 0}, {3, 0}, {3, 2}, {0, 2}, {4, 0}, {6, 0}, {6, 2}, {4, 2}},
                  {{0, 1, 2, 3}, {4, 5, 6, 7}}, {1, 1})},
         {},
         {{0, 1, 2, 3}, {4, 5, 6, 7}},
         {1, 1}},
        // Nested, in both orders, and three inside one.
        {{LoopSet({{0, 0}, {8, 0}, {8, 4}, {0, 4}, {2, 1}, {4, 1}, {4, 2}, {2, 2}},
                  {{0, 1, 2, 3}, {4, 5, 6, 7}}, {1, 1})},
         {},
         {{0, 1, 2, 3}},
         {1}},
        {{LoopSet({{2, 1}, {4, 1}, {4, 2}, {2, 2}, {0, 0}, {8, 0}, {8, 4}, {0, 4}},
                  {{0, 1, 2, 3}, {4, 5, 6, 7}}, {1, 1})},
         {},
         {{4, 5, 6, 7}},
         {1}},
        {{LoopSet({{2, 1},
                   {4, 1},
                   {4, 2},
                   {2, 2},
                   {0, 0},
                   {8, 0},
                   {8, 4},
                   {0, 4},
                   {5, 1},
                   {7, 1},
                   {7, 2},
                   {5, 2},
                   {5, 3},
                   {7, 3},
                   {7, 3.5},
                   {5, 3.5}},
                  {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}}, {1, 1, 1, 1})},
         {},
         {{4, 5, 6, 7}},
         {1}},
        // Overlapping envelopes, shapes apart.
        {{LoopSet({{0, 0}, {2, 0}, {2, 3}, {8, 3}, {8, 4}, {0, 4}, {4, 1}, {5, 1}, {5, 2}, {4, 2}},
                  {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9}}, {1, 1})},
         {},
         {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9}},
         {1, 1}},
        // Envelopes that only touch; the shared corner is written once.
        {{LoopSet({{0, 0}, {2, 0}, {2, 3}, {4, 3}, {4, 4}, {0, 4}, {4, 2}, {5, 2}, {5, 3}, {4, 3}},
                  {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9}}, {1, 1})},
         {},
         {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 3}},
         {1, 1}},
    });
}

TEST(MePolyCleaner, UnitesOverlappingInsideLoops) {
    ExpectUnite({
        // A shared edge: not part of the outline, its ends stay vertices.
        {InsideRecords({{{0, 0}, {2, 0}, {2, 3}, {4, 3}, {4, 4}, {0, 4}},
                        {{3.5, 1}, {4.5, 1}, {4, 3}, {2, 3}}}),
         {},
         {{0, 1, 2, 6, 7, 3, 4, 5}},
         {1},
         true},
        {InsideRecords({{{0, 1}, {5, 1}, {5, 4}, {0, 4}}, {{3, 0}, {8, 0}, {8, 3}, {3, 3}}}),
         {{5, 3}, {3, 1}},
         {{9, 4, 5, 6, 8, 2, 3, 0}},
         {1}},
        {InsideRecords({{{3, 3}, {3, 0}, {8, 0}, {8, 3}}, {{0, 4}, {0, 1}, {5, 1}, {5, 4}}}),
         {{3, 1}, {5, 3}},
         {{9, 7, 4, 5, 8, 1, 2, 3}},
         {1}},
        {InsideRecords({{{3, 3}, {3, 1}, {8, 1}, {8, 3}}, {{0, 4}, {0, 0}, {5, 0}, {5, 4}}}),
         {{5, 1}, {5, 3}},
         {{9, 7, 4, 5, 6, 8, 2, 3}},
         {1}},
        // Collinear edges keep their vertices.
        {InsideRecords({{{3, 3}, {3, 0}, {8, 0}, {8, 3}}, {{0, 4}, {0, 0}, {5, 0}, {5, 4}}}),
         {{5, 3}},
         {{8, 7, 4, 5, 1, 6, 2, 3}},
         {1}},
        {InsideRecords({{{3, 4}, {3, 0}, {8, 0}, {8, 4}}, {{0, 4}, {0, 0}, {5, 0}, {5, 4}}}),
         {},
         {{7, 0, 4, 5, 1, 6, 2, 3}},
         {1},
         true},
        {InsideRecords({{{0, 3}, {0, 1}, {8, 1}, {8, 3}}, {{0, 4}, {0, 0}, {5, 0}, {5, 4}}}),
         {{5, 1}, {5, 3}},
         {{9, 7, 4, 0, 1, 5, 6, 8, 2, 3}},
         {1}},
        // Repeated corners take their first indices.
        {InsideRecords({{{0, 2}, {0, 0}, {4, 0}, {4, 2}}, {{4, 0}, {4, 4}, {0, 0}}}),
         {{2, 2}},
         {{1, 2, 3, 5, 7, 0}},
         {1}},
        {InsideRecords({{{3, 4}, {3, 1}, {8, 1}, {8, 4}}, {{2, 3}, {2, 0}, {5, 0}}}),
         {{3, 2}, {4, 1}},
         {{8, 2, 3, 0, 7, 4, 5, 6}},
         {1}},
        // The union encloses a gap, which becomes a clockwise outside loop.
        {InsideRecords(
             {{{3, 5}, {3, 1}, {8, 1}, {8, 5}}, {{0, 6}, {0, 0}, {5, 0}, {2, 3}, {5, 6}}}),
         {{3, 4}, {3, 2}, {4, 1}, {4, 5}},
         {{9, 10, 7}, {12, 8, 4, 5, 6, 11, 2, 3}},
         {0, 1}},
        {InsideRecords({{{1, 5}, {1, 1}, {5, 1}, {5, 5}}, {{0, 3}, {3, 0}, {6, 3}, {3, 6}}}),
         {{4, 5}, {5, 4}, {5, 2}, {4, 1}, {2, 1}, {1, 2}, {1, 4}, {2, 5}},
         {{15, 0, 14, 4, 13, 1, 12, 5, 11, 2, 10, 6, 9, 3, 8, 7}},
         {1}},
    });
}

TEST(MePolyCleaner, UnitesOffsetResultsOfSeveralLoops) {
    ExpectUnite({
        // Three crossing rectangles make a cross.
        {InsideRecords({{{2, 4}, {2, 0}, {5, 0}, {5, 4}},
                        {{8, 3}, {4, 3}, {4, 1}, {8, 1}},
                        {{3, 1}, {3, 3}, {0, 3}, {0, 1}}}),
         {{2, 3}, {5, 3}, {5, 1}, {2, 1}},
         {{15, 1, 2, 14, 7, 4, 13, 3, 0, 12, 10, 11}},
         {1}},
        // An uncovered triangle pinched at (3,1) stays part of the outline.
        {InsideRecords({{{6, 2}, {6, 4}, {0, 4}, {0, 2}},
                        {{7, 5}, {3, 5}, {3, 0}, {7, 0}},
                        {{1, 1}, {3, 1}, {1, 3}},
                        {{5, 3}, {2, 0}, {5, 0}}}),
         {{3, 4}, {3, 2}, {2, 2}, {1, 2}},
         {{17, 8, 9, 16, 15, 9, 12, 6, 13, 7, 4, 5, 14, 2, 3}},
         {1}},
        // A corner on another loop's edge.
        {InsideRecords(
             {{{7, 7}, {0, 7}, {0, 2}, {3, 2}, {3, 0}, {7, 0}}, {{1, 1}, {3, 1}, {1, 3}}}),
         {{2, 2}, {1, 2}},
         {{10, 6, 7, 9, 3, 4, 5, 0, 1, 2}},
         {1},
         true},
        // Nested loops and a type-2 loop.
        {{LoopSet({{1, 1},   {1, 3},   {4, 3},     {4, 1},     {0, 0},     {8, 0},    {8, 4},
                   {0, 4},   {5, 1},   {7, 1},     {7, 2},     {5, 2},     {5, 3},    {7, 3},
                   {7, 3.5}, {5, 3.5}, {1.5, 1.5}, {3.5, 1.5}, {3.5, 2.5}, {1.5, 2.5}},
                  {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18, 19}},
                  {2, 1, 1, 1, 1})},
         {},
         {{0, 1, 2, 3}, {4, 5, 6, 7}, {16, 17, 18, 19}},
         {2, 1, 1}},
    });
}

TEST(MePolyCleaner, CutsOutsideLoopsByInsideLoops) {
    struct CutCase {
        MeLoopSet input;
        std::vector<Pt3d> created;
        Loops loops;
        std::vector<int> types;
    };
    const std::vector<CutCase> cases = {
        // Envelopes apart; an L whose envelope holds the square; a square
        // wholly inside.
        {LoopSet({{0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 3}, {0, 4}, {4, 4}, {4, 3}},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}}, {0, 1}),
         {},
         {{4, 5, 6, 7}, {0, 1, 2, 3}},
         {1, 0}},
        {LoopSet({{0, 0}, {0, 4}, {8, 4}, {8, 3}, {2, 3}, {2, 0}, {4, 2}, {4, 0}, {6, 0}, {6, 2}},
                 {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9}}, {0, 1}),
         {},
         {{6, 7, 8, 9}, {0, 1, 2, 3, 4, 5}},
         {1, 0}},
        {LoopSet({{0, 0}, {0, 4}, {8, 4}, {8, 0}, {2, 1}, {4, 1}, {4, 2}, {2, 2}},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}}, {0, 1}),
         {},
         {{4, 5, 6, 7}, {0, 1, 2, 3}},
         {1, 0}},
        // Bitten on both sides.
        {LoopSet({{2, 4},
                  {5, 4},
                  {5, 0},
                  {2, 0},
                  {8, 3},
                  {4, 3},
                  {4, 1},
                  {8, 1},
                  {3, 1},
                  {3, 3},
                  {0, 3},
                  {0, 1}},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}, {0, 1, 1}),
         {{2, 3}, {5, 3}, {5, 1}, {2, 1}},
         {{12, 0, 1, 13, 5, 6, 14, 2, 3, 15, 8, 9}},
         {0}},
        // One inside loop trims two outside loops, then splits one.
        {LoopSet({{2, 4},
                  {2, 0},
                  {5, 0},
                  {5, 4},
                  {8, 3},
                  {8, 1},
                  {4, 1},
                  {4, 3},
                  {3, 1},
                  {0, 1},
                  {0, 3},
                  {3, 3}},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}, {1, 0, 0}),
         {{5, 1}, {5, 3}, {2, 1}, {2, 3}},
         {{12, 13, 4, 5}, {14, 9, 10, 15}},
         {0, 0}},
        {LoopSet({{2, 4}, {2, 0}, {5, 0}, {5, 4}, {8, 3}, {8, 1}, {0, 1}, {0, 3}},
                 {{0, 1, 2, 3}, {4, 5, 6, 7}}, {1, 0}),
         {{2, 1}, {2, 3}, {5, 1}, {5, 3}},
         {{8, 6, 7, 9}, {10, 11, 4, 5}},
         {0, 0}},
    };
    const auto cleaner = MePolyCleaner::New();
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        MeLoopSet out;
        out.m_anchorPts = {1};
        cleaner->CleanOffsetOutput(cases[k].input, out, 1e-9);
        ExpectLoopSet(out, cases[k].input.m_pts, cases[k].created, cases[k].loops, cases[k].types);
        EXPECT_TRUE(out.m_anchorPts.empty());
    }
}

#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnTriangleContourSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

ContourListRec ListWithLevels(const std::vector<double> &a_levels) {
    ContourListRec list;
    for (double level : a_levels)
        list.values.push_back({level, {}});
    return list;
}

void ExpectPoint(const Pt3d &a_actual, const Pt3d &a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-12);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-12);
    EXPECT_NEAR(a_actual.z, a_expected.z, 1e-12);
}

} // namespace

TEST(cnTriangleContourSegment, CutsCrossesTouchesAndFollowsEdgesByTheLevelCases) {
    const Pt3d corners[3] = {{0, 0, 0}, {4, 0, 4}, {0, 4, 8}};
    struct Case {
        const char *what;
        double values[3];
        double level;
        bool cut;
        Pt3d start, end;
    };
    const Case cases[] = {
        {"no corner at the level: the two edge crossings",
         {0, 4, 8},
         2,
         true,
         {2, 0, 2},
         {0, 1, 2}},
        {"one corner strictly inside the other two: to the opposite edge",
         {0, 4, 8},
         4,
         true,
         {4, 0, 4},
         {0, 2, 4}},
        {"within the tolerance counts as at the corner",
         {0, 4.0000001, 8},
         4,
         true,
         {4, 0, 4},
         {0, 2, 4}},
        {"one corner at the level touching only the corner", {0, 4, 8}, 0, false, {}, {}},
        {"one corner at the level, the others above it", {4, 4.5, 8}, 4, false, {}, {}},
        {"two corners at the level: their edge", {4, 4, 8}, 4, true, {0, 0, 0}, {4, 0, 4}},
        {"level outside the values", {0, 4, 8}, 9, false, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Pt3d start, end;
        ASSERT_EQ(cnTriangleContourSegment(corners, c.values, c.level, start, end, 1e-3), c.cut);
        if (c.cut) {
            // Either direction is a valid segment.
            const bool forward = std::fabs(start.x - c.start.x) + std::fabs(start.y - c.start.y) <
                                 std::fabs(start.x - c.end.x) + std::fabs(start.y - c.end.y);
            ExpectPoint(forward ? start : end, c.start);
            ExpectPoint(forward ? end : start, c.end);
        }
    }
}

TEST(cnFindFirstContourValue, FindsTheFirstLevelThatCanCutTheRange) {
    const ContourListRec list = ListWithLevels({0, 10, 20, 30});
    struct Case {
        const char *what;
        double low, high;
        bool found;
        int index;
    };
    const Case cases[] = {
        {"first level above low", 12, 25, true, 2},
        {"level within the tolerance of low", 10.0005, 25, true, 1},
        {"level within the tolerance below low", 9.9995, 25, true, 1},
        {"range below every level", -5, -1, false, 0},
        {"range above every level", 31, 40, false, 0},
        {"range between two levels", 12, 15, false, 0},
        {"level within the tolerance above high", 12, 19.9995, true, 2},
        {"range starting under the first level", -5, 5, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double level = -1;
        int index = -1;
        ASSERT_EQ(cnFindFirstContourValue(c.low, c.high, list, level, 1e-3, index), c.found);
        if (c.found) {
            EXPECT_EQ(index, c.index);
            EXPECT_EQ(level, list.values[std::size_t(c.index)].level);
        }
    }
    double level = 0;
    int index = 0;
    EXPECT_FALSE(cnFindFirstContourValue(0, 100, ContourListRec{}, level, 1e-3, index));
}

TEST(cnSortContours, JoinsSegmentsOfAnyDirectionAndEndsOnDuplicatedOrDanglingOnes) {
    ContourListRec list = ListWithLevels({1, 2});
    // Level 1: a unit square as segments in mixed directions and order,
    // one of them given twice.
    const std::vector<std::pair<Pt3d, Pt3d>> square = {{{1, 0, 1}, {1, 1, 1}},
                                                       {{0, 0, 1}, {1, 0, 1}},
                                                       {{0, 1, 1}, {1, 1, 1}},
                                                       {{0, 0, 1}, {0, 1, 1}},
                                                       {{1, 0, 1}, {1, 1, 1}}};
    for (const auto &[a, b] : square)
        cnNewSegment(a, b, list, 0);
    // Level 2: an open line started in its middle, and a dangling segment.
    const std::vector<std::pair<Pt3d, Pt3d>> open = {{{1, 5, 2}, {2, 5, 2}},
                                                     {{0, 5, 2}, {1, 5, 2}},
                                                     {{3, 5, 2}, {2, 5, 2}},
                                                     {{9, 9, 2}, {9, 8, 2}}};
    for (const auto &[a, b] : open)
        cnNewSegment(a, b, list, 1);
    ASSERT_EQ(list.values[0].looplist.size(), 1u);
    ASSERT_EQ(list.values[0].looplist[0].segments.size(), square.size());

    cnSortContours(list, 1e-6);

    ASSERT_TRUE(list.sorted);
    const auto &squareLoops = list.values[0].looplist;
    ASSERT_EQ(squareLoops.size(), 2u) << "the square and its duplicated side";
    EXPECT_TRUE(squareLoops[0].closed);
    EXPECT_EQ(squareLoops[0].points.size(), 5u);
    EXPECT_TRUE(squareLoops[0].segments.empty());
    EXPECT_FALSE(squareLoops[1].closed);
    EXPECT_EQ(squareLoops[1].points.size(), 2u);

    const auto &lines = list.values[1].looplist;
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].points.size(), 4u) << "the line is joined on both sides of its start";
    EXPECT_FALSE(lines[0].closed);
    const double ends[2] = {lines[0].points.front().x, lines[0].points.back().x};
    EXPECT_EQ(std::min(ends[0], ends[1]), 0);
    EXPECT_EQ(std::max(ends[0], ends[1]), 3);
    EXPECT_EQ(lines[1].points.size(), 2u);

    ContourListRec::Loop square0 = squareLoops[0];
    EXPECT_EQ(square0.length, -999.0);
    cnLoopLength(square0);
    EXPECT_DOUBLE_EQ(square0.length, 4.0);
}

TEST(cnLoopLength, MeasuresInThreeDimensions) {
    ContourListRec::Loop loop;
    loop.points = {{0, 0, 0}, {3, 4, 12}, {3, 4, 13}};
    cnLoopLength(loop);
    EXPECT_DOUBLE_EQ(loop.length, 14.0);
}

TEST(cnCreateContourList, ReplacesTheListByTheCurrentLevelsOrFreesItWhenTheyAreOne) {
    cnContourOptions options;
    options.intervaltype = 2;
    options.values = {5, 10, 15};
    cnSelectContourOptions(nullptr, &options);
    auto list = std::make_unique<ContourListRec>();
    list->values.push_back({1, {}});
    cnNewSegment({0, 0, 0}, {1, 1, 1}, *list, 0);
    list->sorted = true;
    ASSERT_TRUE(cnCreateContourList(list));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->values.size(), 3u);
    EXPECT_EQ(list->values[2].level, 15);
    EXPECT_TRUE(list->values[0].looplist.empty());
    EXPECT_FALSE(list->sorted);

    const double savedTolerance = cnContourTolerance;
    cnContourTolerance = 1e-3;
    for (const std::vector<double> &levels : {std::vector<double>{}, {7, 7.0001, 7.0002}}) {
        options.values = levels;
        EXPECT_FALSE(cnCreateContourList(list));
        EXPECT_EQ(list, nullptr);
    }
    options.values = {7};
    EXPECT_TRUE(cnCreateContourList(list)) << "a single level is a list";
    cnContourTolerance = savedTolerance;
    cnSetGlobalContourOptions(nullptr);
}

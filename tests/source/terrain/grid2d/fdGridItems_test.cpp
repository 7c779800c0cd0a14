#include "source/terrain/grid2d/fdGridItems.h"

#include "shared/general/gnEscapePressed.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using LatticeSegment = std::array<int, 4>;

std::vector<LatticeSegment> BoundarySegments(const fdgridframe &frame) {
    std::vector<LatticeSegment> segments;
    bool abort = true;
    fdWalkGridBoundary(
        &frame,
        [&](int r1, int c1, int r2, int c2) {
            segments.push_back({r1, c1, r2, c2});
        },
        abort);
    EXPECT_FALSE(abort);
    return segments;
}

bool OnOuterEdge(const fdgridframe &frame, int r, int c) {
    return r == 0 || c == 0 || r == frame.latticeRows - 1 || c == frame.latticeCols - 1;
}

TEST(fdGridItems, TheBoundaryRunsBetweenCellsOfDifferentStates) {
    // All nine cells active: the outer edge alone, twelve cell sides.
    yvd_test::BoundGridFrame all(3, 3, std::vector<float>(9, 1));
    const auto outer = BoundarySegments(all.frame);
    EXPECT_EQ(outer.size(), 24u);
    for (const auto &[r1, c1, r2, c2] : outer)
        EXPECT_TRUE(OnOuterEdge(all.frame, r1, c1) && OnOuterEdge(all.frame, r2, c2));

    // The middle cell inactive: a square of four sides around it as well.
    std::vector<unsigned char> flags(9, 1);
    flags[4] = 0;
    yvd_test::BoundGridFrame holed(3, 3, std::vector<float>(9, 1), flags);
    std::set<LatticeSegment> inner;
    for (const auto &segment : BoundarySegments(holed.frame))
        if (!OnOuterEdge(holed.frame, segment[0], segment[1]))
            inner.insert(segment);
    EXPECT_EQ(inner, (std::set<LatticeSegment>{{2, 2, 2, 3},
                                               {2, 3, 2, 4},
                                               {2, 2, 3, 2},
                                               {3, 2, 4, 2},
                                               {2, 4, 3, 4},
                                               {3, 4, 4, 4},
                                               {4, 2, 4, 3},
                                               {4, 3, 4, 4}}));
}

TEST(fdGridItems, GridLinesDrawEveryEdgeInHalvesAndStopOnEscape) {
    yvd_test::BoundGridFrame bound(2, 2, {1, 2, 3, 4});
    int halves = 0;
    bool abort = true;
    const fdLatticeSegmentSink count = [&](int, int, int, int) { ++halves; };
    fdWalkGridLines(&bound.frame, count, abort);
    EXPECT_FALSE(abort);
    // Twelve cell edges.
    EXPECT_EQ(halves, 24);

    const auto escape = gnEscapeKeyHook;
    gnEscapeKeyHook = [] { return true; };
    halves = 0;
    fdWalkGridLines(&bound.frame, count, abort);
    gnEscapeKeyHook = escape;
    EXPECT_TRUE(abort);
    // The first node row's top and left edges of both cells.
    EXPECT_EQ(halves, 8);
}

TEST(fdGridItems, BlockedBoundaryAndCliffsFollowTheCellElevations) {
    std::vector<unsigned char> flags = {1, 1, 1, 0};
    yvd_test::BoundGridFrame bound(2, 2, {1, 2, 3, 4}, flags);
    std::vector<std::pair<Pt3d, Pt3d>> sides;
    fdWalkBlockBoundary(&bound.frame,
                        [&](const Pt3d &a, const Pt3d &b) { sides.emplace_back(a, b); });
    // Three cells: the outer sides (six) and the two toward the inactive one.
    EXPECT_EQ(sides.size(), 8u);
    for (const auto &[a, b] : sides)
        EXPECT_EQ(a.z, b.z);
    std::vector<std::pair<Pt3d, Pt3d>> lines;
    fdWalkBlockGridLines(&bound.frame,
                         [&](const Pt3d &a, const Pt3d &b) { lines.emplace_back(a, b); });
    // Twelve square sides; cliffs at the nodes between two or more cells.
    std::vector<std::pair<Pt3d, Pt3d>> cliffs;
    for (const auto &line : lines)
        if (line.first.x == line.second.x && line.first.y == line.second.y)
            cliffs.push_back(line);
    EXPECT_EQ(lines.size() - cliffs.size(), 12u);
    ASSERT_EQ(cliffs.size(), 3u);
    // The middle node spans the three active cells: 1 to 3.
    EXPECT_EQ(cliffs[2].first, Pt3d(2, 1, 1));
    EXPECT_EQ(cliffs[2].second, Pt3d(2, 1, 3));
}

TEST(fdGridItems, FlowArrowsPointDownhillAndToTheRightOrLowerCellWhenLevel) {
    // Two cells side by side of one elevation.
    yvd_test::BoundGridFrame level(2, 1, {5, 5});
    auto arrows = fdFlowArrows(&level.frame);
    ASSERT_EQ(arrows.size(), 1u);
    const Pt3d right = fdLatticeLocation(&level.frame, 1, 3);
    EXPECT_EQ(arrows[0].head[1].x, right.x);
    EXPECT_EQ(arrows[0].head[1].y, right.y);
    EXPECT_DOUBLE_EQ(arrows[0].head[1].z, 5.5);
    // The shaft is a quarter of the edge half wide, the head two thirds.
    EXPECT_NEAR(arrows[0].shaft[0][0].y - arrows[0].shaft[0][3].y, 0.125, 1e-12);
    EXPECT_NEAR(arrows[0].head[0].y - arrows[0].head[2].y, 1.0 / 3.0, 1e-12);

    // One above the other: toward the lower cell, which here is the top one.
    yvd_test::BoundGridFrame column(1, 2, {1, 4});
    arrows = fdFlowArrows(&column.frame);
    ASSERT_EQ(arrows.size(), 1u);
    const Pt3d top = fdLatticeLocation(&column.frame, 1, 1);
    EXPECT_EQ(arrows[0].head[1].x, top.x);
    EXPECT_EQ(arrows[0].head[1].y, top.y);
    yvd_test::BoundGridFrame even(1, 2, {4, 4});
    arrows = fdFlowArrows(&even.frame);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].head[1].y, fdLatticeLocation(&even.frame, 3, 1).y);
}

TEST(fdGridItems, DigitalDamsMarkPitsOutsideTheOutletsRowAndColumn) {
    // 5 x 5 cells at 10 with pits at the inner cells (2, 3) and (4, 2).
    std::vector<float> values(25, 10);
    values[1 * 5 + 2] = 1;
    values[3 * 5 + 1] = 2;
    yvd_test::BoundGridFrame bound(5, 5, values);
    const fdgridframe *frame = &bound.frame;
    EXPECT_FALSE(fdCellNotPit(frame, 3, 5));
    EXPECT_TRUE(fdCellNotPit(frame, 5, 5));
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(fdDigitalDamCells(frame, -1, -1), (Cells{{3, 5}, {7, 3}}));
    // The outlet in the pit's row, or in its column, hides it.
    EXPECT_EQ(fdDigitalDamCells(frame, 2, 5), (Cells{{7, 3}}));
    EXPECT_EQ(fdDigitalDamCells(frame, 5, 2), (Cells{{3, 5}}));
    // A neighbour of equal elevation is no pit's wall.
    values[1 * 5 + 3] = 1;
    yvd_test::BoundGridFrame flat(5, 5, values);
    EXPECT_TRUE(fdCellNotPit(&flat.frame, 3, 5));
}

TEST(fdGridItems, CellPairsLabelsAndClassesReadTheLattice) {
    int positions[3][2];
    fdCellPairEdge(2, 3, 3, 3, positions);
    EXPECT_EQ(positions[1][0], 4);
    EXPECT_EQ(positions[1][1], 5);
    EXPECT_EQ(positions[0][1], 4);
    EXPECT_EQ(positions[2][1], 6);
    fdCellPairEdge(2, 3, 2, 4, positions);
    EXPECT_EQ(positions[0][0], 2);
    EXPECT_EQ(positions[2][0], 4);
    EXPECT_EQ(positions[1][1], 6);

    std::vector<unsigned char> flags = {1, 0, 1, 1};
    yvd_test::BoundGridFrame bound(2, 2, {4.5f, 1, 2.25f, 3}, flags);
    EXPECT_EQ(fdElevationLabelText(&bound.frame, 1, 1), "4.500");
    EXPECT_EQ(fdValueLabelText(&bound.frame, 3, 1), "2.250");
    const auto cells =
        fdActiveCellsWhere(&bound.frame, [](int row, int col) { return row >= col; });
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}, {3, 3}}));
}

} // namespace

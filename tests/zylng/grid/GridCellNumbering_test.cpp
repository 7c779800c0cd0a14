#include "zylng/grid/GridCellNumbering.h"

#include "support/KernelLogLines.h"

#include <gtest/gtest.h>

using namespace zyl;

namespace {

const std::string upper2d = "ZY_ENSURE_TRUE(a_i <= a_numI && a_j <= a_numJ, -1) failed";
const std::string lower2d = "ZY_ENSURE_TRUE(a_i > 0 && a_j > 0, -1) failed";

} // namespace

TEST(GridCellNumbering, Ids2dInBothNumberings) {
    struct Case {
        int i, j, numbering, id;
    } cases[] = {{1, 1, 0, 1},  {1, 2, 0, 2},  {1, 3, 0, 3}, {1, 4, 0, 4},  {2, 1, 0, 5},
                 {1, 1, 1, 1},  {1, 2, 1, 4},  {1, 3, 1, 7}, {1, 4, 1, 10}, {2, 1, 1, 2},
                 {3, 4, 0, 12}, {3, 4, 1, 12}, {1, 1, 2, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(Grid2d_IdFromIJ(c.i, c.j, 3, 4, c.numbering), c.id)
            << c.i << "," << c.j << " numbering " << c.numbering;
}

TEST(GridCellNumbering, Ids2dOutOfRangeReportTheFirstFailedBound) {
    const yvd_test::KernelLogLines log;
    EXPECT_EQ(Grid2d_IdFromIJ(0, 1, 3, 4, 0), -1);
    EXPECT_EQ(Grid2d_IdFromIJ(1, 0, 3, 4, 0), -1);
    EXPECT_EQ(Grid2d_IdFromIJ(4, 1, 3, 4, 0), -1);
    EXPECT_EQ(Grid2d_IdFromIJ(1, 5, 3, 4, 0), -1);
    EXPECT_EQ(Grid2d_IdFromIJ(4, 0, 3, 4, 0), -1); // too large and not positive
    EXPECT_EQ(Grid2d_IdFromIJ(1, 1, 3, 4, 7), -1); // unknown numbering: silent
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{lower2d, lower2d, upper2d, upper2d, upper2d}));
    for (const std::string &line : log.Lines())
        EXPECT_NE(line.find("GridCellNumbering.cpp:"), std::string::npos) << line;
}

TEST(GridCellNumbering, Ids3dInBothNumberings) {
    struct Case {
        int i, j, k, numbering, id;
    } cases[] = {{1, 1, 1, 0, 1},  {1, 2, 1, 0, 2},  {1, 3, 2, 0, 15},
                 {1, 4, 2, 0, 16}, {2, 1, 2, 0, 17}, {1, 3, 2, 1, 19},
                 {1, 4, 2, 1, 22}, {2, 1, 2, 1, 14}, {1, 1, 1, 3, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(IdFromIJK(c.i, c.j, c.k, 3, 4, 2, c.numbering), c.id)
            << c.i << "," << c.j << "," << c.k << " numbering " << c.numbering;
}

TEST(GridCellNumbering, Ids3dOutOfRange) {
    const std::string upper =
        "ZY_ENSURE_TRUE(a_i <= a_numI && a_j <= a_numJ && a_k <= a_numK, -1) failed";
    const std::string lower = "ZY_ENSURE_TRUE(a_i > 0 && a_j > 0 && a_k > 0, -1) failed";
    const yvd_test::KernelLogLines log;
    const int bad[][3] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {4, 1, 1}, {1, 5, 1}, {1, 1, 3}};
    for (const auto &b : bad)
        EXPECT_EQ(IdFromIJK(b[0], b[1], b[2], 3, 4, 2, 0), -1);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{lower, lower, lower, upper, upper, upper}));
}

TEST(GridCellNumbering, IndexesFromIds) {
    struct Case {
        int id, numbering, i, j, k;
    } cases[] = {{1, 0, 1, 1, 1},  {2, 0, 1, 2, 1},  {15, 0, 1, 3, 2}, {16, 0, 1, 4, 2},
                 {17, 0, 2, 1, 2}, {1, 1, 1, 1, 1},  {2, 1, 2, 1, 1},  {15, 1, 3, 1, 2},
                 {16, 1, 1, 2, 2}, {17, 1, 2, 2, 2}, {5, 9, 0, 0, -1}};
    for (const Case &c : cases) {
        const Ijk ijk = Grid3d_IJKFromID(c.id, Ijk(3, 4, 2), c.numbering);
        EXPECT_EQ(ijk.i, c.i) << c.id;
        EXPECT_EQ(ijk.j, c.j) << c.id;
        EXPECT_EQ(ijk.k, c.k) << c.id;
        int i = 99, j = 99, k = 99;
        Grid3d_IJKFromID(c.id, i, j, k, 3, 4, c.numbering);
        EXPECT_EQ(i, c.i);
        EXPECT_EQ(j, c.j);
        EXPECT_EQ(k, c.k);
        if (c.numbering <= 1) { // the round trip
            EXPECT_EQ(IdFromIJK(i, j, k, 3, 4, 2, c.numbering), c.id);
        }
    }
}

TEST(GridCellNumbering, AdjacentCellsAcrossTheSixFaces) {
    const Ijk nijk(3, 3, 3);
    const std::pair<int, std::vector<int>> cases[] = {{1, {4, -1, 2, -1, 10, -1}},
                                                      {3, {6, -1, -1, 2, 12, -1}},
                                                      {25, {-1, 22, 26, -1, -1, 16}},
                                                      {27, {-1, 24, -1, 26, -1, 18}}};
    const yvd_test::KernelLogLines log;
    for (const auto &[cell, expected] : cases) {
        std::vector<int> found;
        for (int face = 0; face < 6; ++face)
            found.push_back(AdjacentCell(cell, face, nijk, 0));
        EXPECT_EQ(found, expected) << "cell " << cell;
    }
    EXPECT_EQ(AdjacentCell(14, 6, nijk, 0), -1);
    EXPECT_EQ(AdjacentCell(14, -1, nijk, 0), -1);
    EXPECT_TRUE(log.Lines().empty()); // borders are tested before the id is made
}

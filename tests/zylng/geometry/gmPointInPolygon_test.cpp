#include "zylng/geometry/gmPointInPolygon.h"

#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Vertices (5, 0) and (10, 5) sit in the middle of straight edges.
std::vector<Pt3d> Ring() { return {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}}; }

const double kXs[] = {-5, 0, 5, 10, 15};
const double kYs[] = {15, 10, 5, 0, -5};
// Rows by y from the top, columns by x.
const int kTable[5][5] = {{-1, -1, -1, -1, -1},
                          {-1, 0, 0, 0, -1},
                          {-1, 0, 1, 0, -1},
                          {-1, 0, 0, 0, -1},
                          {-1, -1, -1, -1, -1}};

void ExpectTable(const std::vector<Pt3d> &a_ring, const char *a_what) {
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const Pt3d pt(kXs[column], kYs[row], 0);
            EXPECT_EQ(gmPointInPolygon2D(a_ring, pt), kTable[row][column])
                << a_what << " at " << pt;
            EXPECT_EQ(gmPointInPolygon2D(a_ring.data(), a_ring.size(), pt.x, pt.y),
                      kTable[row][column]);
        }
}

} // namespace

TEST(gmPointInPolygon, ClassificationTable) {
    std::vector<Pt3d> ring = Ring();
    ExpectTable(ring, "open");
    ring.push_back(ring.front());
    ExpectTable(ring, "closed");
    std::vector<Pt3d> reversed = Ring();
    std::reverse(reversed.begin(), reversed.end());
    ExpectTable(reversed, "reversed");
}

TEST(gmPointInPolygon, NoPointsIsOutside) {
    EXPECT_EQ(gmPointInPolygon2D(static_cast<const Pt3d *>(nullptr), 6, 1.0, 1.0), -1);
    const std::vector<Pt3d> ring = Ring();
    EXPECT_EQ(gmPointInPolygon2D(ring.data(), 0, 1.0, 1.0), -1);
    EXPECT_EQ(gmPointInPolygon2D(std::vector<Pt3d>{}, Pt3d(1, 1, 0)), -1);
    EXPECT_EQ(gmPointInPolygon2D(static_cast<const Pt2i *>(nullptr), 3, Pt2i(1, 1)), -1);
}

TEST(gmPointInPolygon, ToleranceAroundTheBoundary) {
    const std::vector<Pt3d> ring = Ring();
    struct Case {
        double x, y, tol;
        int expected;
    };
    const Case cases[] = {
        {10 + 0.5e-9, 2, 1e-9, 0}, {10 - 2e-9, 2, 1e-9, 1}, {10 + 2e-9, 2, 1e-9, -1},
        {10.05, 5, 0.1, 0},        {10.05, 5, 1e-9, -1},    {-0.05, -0.05, 0.1, 0},
        {5, 0.05, 0.1, 0},         {5, 0.2, 0.1, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gmPointInPolygon2DWithTol(ring.data(), ring.size(), c.x, c.y, c.tol), c.expected)
            << c.x << "," << c.y << " tol " << c.tol;
}

TEST(gmPointInPolygon, DegenerateRings) {
    const Pt3d one[] = {{2, 3, 0}};
    EXPECT_EQ(gmPointInPolygon2D(one, 1, 2.0, 3.0), 0);
    EXPECT_EQ(gmPointInPolygon2D(one, 1, 2.5, 3.0), -1);
    const Pt3d two[] = {{0, 0, 0}, {4, 4, 0}};
    EXPECT_EQ(gmPointInPolygon2D(two, 2, 2.0, 2.0), 0);
    EXPECT_EQ(gmPointInPolygon2D(two, 2, 2.0, 1.0), -1);
}

TEST(gmPointInPolygon, IntegerRings) {
    const Pt2i square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(gmPointInPolygon2D(square, 4, Pt2i(5, 5)), 1);
    EXPECT_EQ(gmPointInPolygon2D(square, 4, Pt2i(10, 5)), 0);
    EXPECT_EQ(gmPointInPolygon2D(square, 4, Pt2i(0, 0)), 0);
    EXPECT_EQ(gmPointInPolygon2D(square, 4, Pt2i(11, 5)), -1);
    EXPECT_EQ(gmPointInPolygon2DWithTol(square, 4, 10.4, 5.0, 0.5), 0);
    // Coordinates whose differences overflow 32 bits.
    const int big = std::numeric_limits<int>::max() - 1;
    const Pt2i wide[] = {{-big, -big}, {big, -big}, {big, big}, {-big, big}};
    EXPECT_EQ(gmPointInPolygon2D(wide, 4, Pt2i(0, 0)), 1);
    EXPECT_EQ(gmPointInPolygon2D(wide, 4, Pt2i(big, 7)), 0);
    const Pt2i diamond[] = {{0, -big}, {big, 0}, {0, big}, {-big, 0}};
    EXPECT_EQ(gmPointInPolygon2D(diamond, 4, Pt2i(big / 2 - 2, big / 2 - 2)), 1);
    EXPECT_EQ(gmPointInPolygon2D(diamond, 4, Pt2i(big / 2 + 2, big / 2 + 2)), -1);
}

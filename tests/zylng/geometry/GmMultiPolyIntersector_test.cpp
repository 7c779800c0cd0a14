#include "zylng/geometry/GmMultiPolyIntersector.h"

#include "support/KernelLogLines.h"
#include "zylng/geometry/GmMultiPolyIntersectionSorterTerse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using zyl::GmMultiPolyIntersector;

namespace {

struct Traversal {
    double x1, y1, x2, y2;
    std::vector<int> polyids;
    std::vector<double> tvalues;
};

std::shared_ptr<GmMultiPolyIntersector> Intersector(const std::vector<Pt3d> &a_points,
                                                    const std::vector<std::vector<int>> &a_polys,
                                                    int a_startingId = 1) {
    return GmMultiPolyIntersector::New(a_points, a_polys,
                                       std::make_shared<zyl::GmMultiPolyIntersectionSorterTerse>(),
                                       a_startingId);
}

std::string Text(const std::vector<int> &a_ids, const std::vector<double> &a_ts) {
    std::ostringstream text;
    text.precision(10);
    for (size_t i = 0; i < a_ids.size(); ++i)
        text << a_ids[i] << "@" << (i < a_ts.size() ? a_ts[i] : NAN) << " ";
    return text.str();
}

void ExpectTraversals(GmMultiPolyIntersector &a_intersector, const std::vector<Traversal> &a_cases,
                      int a_idShift = 0) {
    for (const Traversal &c : a_cases) {
        std::vector<int> ids{99};
        std::vector<double> ts{99};
        a_intersector.TraverseLineSegment(c.x1, c.y1, c.x2, c.y2, ids, ts);
        std::vector<int> expected = c.polyids;
        for (size_t i = 0; i < expected.size(); ++i)
            if (expected[i] != -1)
                expected[i] += a_idShift;
        const std::string where = "(" + std::to_string(c.x1) + "," + std::to_string(c.y1) +
                                  ") to (" + std::to_string(c.x2) + "," + std::to_string(c.y2) +
                                  "): got " + Text(ids, ts) + " expected " +
                                  Text(expected, c.tvalues);
        ASSERT_EQ(ids, expected) << where;
        ASSERT_EQ(ts.size(), c.tvalues.size()) << where;
        for (size_t i = 0; i < ts.size(); ++i)
            EXPECT_NEAR(ts[i], c.tvalues[i], 1e-9) << where;
    }
}

const std::vector<Pt3d> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Squares of side 10 in rows going down from y 0 and columns going right
// from x 0, each cut into its left, bottom, right and top triangles.
void TriangleGrid(int a_rows, int a_columns, std::vector<Pt3d> &a_points,
                  std::vector<std::vector<int>> &a_triangles) {
    for (int row = 0; row < a_rows; ++row)
        for (int column = 0; column < a_columns; ++column) {
            const double left = 10.0 * column, top = -10.0 * row;
            const int first = static_cast<int>(a_points.size());
            a_points.insert(a_points.end(), {{left, top},
                                             {left + 10, top},
                                             {left + 10, top - 10},
                                             {left, top - 10},
                                             {left + 5, top - 5}});
            const int tl = first, tr = first + 1, br = first + 2, bl = first + 3, c = first + 4;
            a_triangles.insert(a_triangles.end(),
                               {{tl, bl, c}, {bl, br, c}, {br, tr, c}, {tr, tl, c}});
        }
}

} // namespace

TEST(GmMultiPolyIntersector, SingleSquare) {
    const std::vector<Traversal> cases{
        {-1, 5, 11, 5, {1, -1}, {1.0 / 12, 11.0 / 12}},
        {-1, 5, 8, 5, {1, -1}, {1.0 / 9, 1}},
        {5, 5, 11, 5, {1, -1}, {0, 5.0 / 6}},
        {2, 5, 8, 5, {1, -1}, {0, 1}},
        {0, 5, 10, 5, {1, -1}, {0, 1}},
        {0, 5, 5, 5, {1, -1}, {0, 1}},
        {5, 5, 10, 5, {1, -1}, {0, 1}},
        {-1, 5, 0, 5, {1, -1}, {1, 1}},
        {10, 5, 11, 5, {1, -1}, {0, 0}},
        {3, 10, 7, 10, {1, -1}, {0, 1}},
        {0, 10, 10, 10, {1, -1}, {0, 1}},
        {11, 10, -1, 10, {1, -1}, {1.0 / 12, 11.0 / 12}},
        {-1, 10, 5, 10, {1, -1}, {1.0 / 6, 1}},
        {5, 10, -1, 10, {1, -1}, {0, 5.0 / 6}},
        {15, 10, 0, 10, {1, -1}, {1.0 / 3, 1}},
        {5, 10, 11, 10, {1, -1}, {0, 5.0 / 6}},
        {-1, 10, 0, 10, {1, -1}, {1, 1}},
        {-1, 9, 1, 11, {1, -1}, {0.5, 0.5}},
        {-1, 10, 0, 11, {}, {}},
        {0, 10, 5, 10, {1, -1}, {0, 1}},
        {5, 10, 10, 10, {1, -1}, {0, 1}},
        {20, 20, 30, 30, {}, {}},
    };
    ExpectTraversals(*Intersector(kSquare, {{0, 1, 2, 3}}), cases);
    ExpectTraversals(*Intersector(kSquare, {{0, 1, 2, 3}}, 0), cases, -1);
    // Either orientation of the loop.
    ExpectTraversals(*Intersector(kSquare, {{3, 2, 1, 0}}), cases);
}

TEST(GmMultiPolyIntersector, TwoSquaresSideBySide) {
    std::vector<Pt3d> points{{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
    const std::vector<std::vector<int>> polys{{0, 1, 4, 3}, {1, 2, 5, 4}};
    const std::vector<Traversal> cases{
        {0, 5, 10, 5, {1, -1}, {0, 1}},
        {5, 5, 10, 5, {1, -1}, {0, 1}},
        {-1, 5, 21, 5, {1, 2, -1}, {1.0 / 22, 0.5, 21.0 / 22}},
        {-1, 5, 15, 5, {1, 2, -1}, {1.0 / 16, 11.0 / 16, 1}},
        {5, 5, 21, 5, {1, 2, -1}, {0, 5.0 / 16, 15.0 / 16}},
        {5, 5, 15, 5, {1, 2, -1}, {0, 0.5, 1}},
        {5, 10, 10, 10, {1, -1}, {0, 1}},
        {10, 10, 15, 10, {2, -1}, {0, 1}},
        {5, 10, 20, 10, {1, 2, -1}, {0, 1.0 / 3, 1}},
        {15, 10, 0, 10, {2, 1, -1}, {0, 1.0 / 3, 1}},
    };
    ExpectTraversals(*Intersector(points, polys), cases);
    ExpectTraversals(*Intersector(points, polys, 0), cases, -1);
    const double z[] = {100, 110, 105, 104, 103, 106};
    for (size_t i = 0; i < points.size(); ++i)
        points[i].z = z[i];
    ExpectTraversals(*Intersector(points, polys), {cases[8], cases[9]});
}

TEST(GmMultiPolyIntersector, TriangleGrids) {
    struct GridCase {
        int rows, columns;
        Traversal traversal;
    };
    const std::vector<GridCase> cases{
        {1, 2, {5, -2.5, 15, -7.5, {4, 3, 5, 6, -1}, {0, 1.0 / 6, 0.5, 5.0 / 6, 1}}},
        {1,
         2,
         {-1,
          0,
          21,
          -10,
          {1, 4, 3, 5, 6, 7, -1},
          {1.0 / 22, 1.0 / 12, 11.0 / 32, 0.5, 21.0 / 32, 11.0 / 12, 21.0 / 22}}},
        {1, 2, {1, 1, -1, -1, {}, {}}},
        {1, 2, {-1, -1, 0, -2, {1, -1}, {1, 1}}},
        {1, 2, {8, -2.5, 22, -7.5, {3, 5, 7, -1}, {0, 1.0 / 7, 0.5, 6.0 / 7}}},
        {1, 2, {10, -8, 20, 2, {5, 8, -1}, {0, 2.0 / 5, 4.0 / 5}}},
        {1, 2, {20, 2, 10, -8, {8, 5, -1}, {1.0 / 5, 3.0 / 5, 1}}},
        {1, 2, {9, -5, 10, -8, {3, -1}, {0, 1}}},
        {3, 3, {6, -6, 24, -24, {2, 17, 18, 33, -1}, {0, 2.0 / 9, 0.5, 7.0 / 9, 1}}},
        {1000, 3, {6, -6, 24, -24, {2, 17, 18, 33, -1}, {0, 2.0 / 9, 0.5, 7.0 / 9, 1}}},
        {2,
         3,
         {-0.5, -10, 30.5, -10, {16, 20, 24, -1}, {1.0 / 62, 21.0 / 62, 41.0 / 62, 61.0 / 62}}},
    };
    for (const GridCase &c : cases) {
        std::vector<Pt3d> points;
        std::vector<std::vector<int>> triangles;
        TriangleGrid(c.rows, c.columns, points, triangles);
        ExpectTraversals(*Intersector(points, triangles), {c.traversal});
    }
    // One object, the same answers many times in a row.
    std::vector<Pt3d> points;
    std::vector<std::vector<int>> triangles;
    TriangleGrid(1000, 3, points, triangles);
    const auto intersector = Intersector(points, triangles);
    for (int i = 0; i < 1000; ++i)
        ExpectTraversals(*intersector, {cases[8].traversal, cases.back().traversal});
}

TEST(GmMultiPolyIntersector, NearCollinearEdge) {
    const std::vector<Pt3d> points{
        {1937.0003414079, 11829.937474193}, {1947.0331979019, 11744.658193995},
        {1806.3085553039, 11640.957366058}, {1827.8055464927, 11817.091027732},
        {2046.1951363232, 11842.783920654}, {2155.4908205085, 11854.643944679},
        {2160.8354359402, 11805.390806652}, {2070.1604445251, 11710.224742147}};
    const std::vector<std::vector<int>> polys{{0, 3, 2, 1}, {0, 1, 7, 6, 5, 4}};
    const auto intersector = Intersector(points, polys);
    const double ax = 2046.195136323213, ay = 11842.783920653745;
    const double bx = 1827.8055464926651, by = 11817.091027732373;
    ExpectTraversals(*intersector,
                     {{ax, ay, bx, by, {2, -1, 2, 1, -1}, {0, 0, 0.4135046282787249, 0.5, 1}},
                      {bx, by, ax, ay, {1, 2, -1, 2, -1}, {0, 0.5, 0.5864953717212751, 1, 1}}});
}

TEST(GmMultiPolyIntersector, OtherOverloadsAndNoSorter) {
    const auto intersector = Intersector(kSquare, {{0, 1, 2, 3}});
    std::vector<int> ids;
    std::vector<Pt3d> pts;
    intersector->TraverseLineSegment(-1, 5, 11, 5, ids, pts);
    EXPECT_EQ(ids, (std::vector<int>{1, -1}));
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[0].x, 0, 1e-12);
    EXPECT_NEAR(pts[1].x, 10, 1e-12);
    EXPECT_NEAR(pts[1].y, 5, 1e-12);
    std::vector<int> only;
    intersector->TraverseLineSegment(-1, 5, 8, 5, only);
    EXPECT_EQ(only, (std::vector<int>{1, -1}));

    const auto unsorted = GmMultiPolyIntersector::New(kSquare, {{0, 1, 2, 3}}, nullptr, 1);
    std::vector<int> kept{7, 8};
    std::vector<double> keptT{0.25, 0.5};
    unsorted->TraverseLineSegment(-1, 5, 11, 5, kept, keptT);
    EXPECT_EQ(kept, (std::vector<int>{7, 8}));
    EXPECT_EQ(keptT, (std::vector<double>{0.25, 0.5}));
}

TEST(GmMultiPolyIntersector, PointsAndOrdinarySegmentsLogNothing) {
    std::vector<Pt3d> points{{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
    const auto intersector = Intersector(points, {{0, 1, 4, 3}, {1, 2, 5, 4}, {0, 99, 1}});
    const yvd_test::KernelLogLines log;
    // Zero-length segments are points: inside, on a shared edge, outside.
    ExpectTraversals(*intersector, {{5, 5, 5, 5, {1, -1}, {0, 1}},
                                    {2, 3, 8, 7, {1, -1}, {0, 1}},
                                    {30, 5, 40, 5, {}, {}},
                                    {30, 5, 30, 5, {}, {}}});
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();
    std::vector<int> ids;
    std::vector<double> ts;
    intersector->TraverseLineSegment(10, 5, 10, 5, ids, ts);
    ASSERT_FALSE(ids.empty());
    for (double t : ts)
        EXPECT_TRUE(std::isfinite(t));
    EXPECT_EQ(ids.back(), -1);
}

TEST(GmMultiPolyIntersector, BrokenInputNeitherCrashesNorThrows) {
    const std::vector<Pt3d> points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {NAN, 3}, {1e308, 1e308}};
    const auto intersector =
        Intersector(points, {{}, {0}, {0, 1}, {0, 2, 1, 3}, {0, 1, 4}, {0, 5, 3}, {0, -1, 2}});
    const double segments[][4] = {{-1, 5, 11, 5}, {-1, 0, 11, 0},      {0, 0, 10, 10},
                                  {NAN, 1, 2, 3}, {1, 1, INFINITY, 3}, {-1e308, 0, 1e308, 0}};
    for (const auto &s : segments) {
        std::vector<int> ids;
        std::vector<double> ts;
        EXPECT_NO_THROW(intersector->TraverseLineSegment(s[0], s[1], s[2], s[3], ids, ts));
        EXPECT_EQ(ids.size(), ts.size());
        if (!ids.empty()) {
            EXPECT_EQ(ids.back(), -1);
        }
    }
}

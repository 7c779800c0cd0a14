#include "zylng/triangulate/TrTinGeom.h"

#include "support/KernelLogLines.h"
#include "zylng/interpolate/TriSearch.h"
#include "zylng/triangulate/TriangulateTesting.h"

#include <gtest/gtest.h>

namespace {

using Lists = std::vector<std::vector<int>>;
using yvd_test::MakeSharedTin;
using Tin = yvd_test::SharedTin;
using yvd_test::TriangulatedTin;

// Points 0 (0,0), 1 (10,0), 2 (20,0), 3 (5,10), 4 (15,10).
Tin FivePoints() {
    return MakeSharedTin({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {5, 10, 0}, {15, 10, 0}},
                         {3, 0, 1, 1, 2, 4, 1, 4, 3}, {{0}, {0, 1, 2}, {1}, {0, 2}, {1, 2}});
}

} // namespace

TEST(TrTinGeom, AnswersTheQueriesOfFivePoints) {
    const Tin tin = FivePoints();
    const zyl::TrTinGeom &g = *tin.geom;
    struct EdgeCase {
        int pt1, pt2;
        bool found;
        int tri, local1, local2, reversed;
    };
    for (const EdgeCase &c : {EdgeCase{1, 3, true, 0, 2, 0, 2}, EdgeCase{3, 1, true, 2, 2, 0, 0},
                              EdgeCase{1, 0, false, -1, 0, 0, 0}}) {
        int tri = 99, local1 = 99, local2 = 99;
        EXPECT_EQ(c.found, g.TriangleWithEdge(c.pt1, c.pt2, tri, local1, local2));
        EXPECT_EQ(c.tri, tri) << c.pt1 << "->" << c.pt2;
        if (c.found) {
            EXPECT_EQ(c.local1, local1);
            EXPECT_EQ(c.local2, local2);
        }
        EXPECT_EQ(c.reversed, g.TriangleWithReversedEdge(c.pt1, c.pt2));
    }
    EXPECT_EQ(1, g.LocalIndex(0, 0));
    EXPECT_EQ(2, g.LocalIndex(0, 1));
    EXPECT_EQ(0, g.LocalIndex(0, 3));
    EXPECT_EQ(-1, g.LocalIndex(0, 4));
    EXPECT_TRUE(g.VerticesAreAdjacent(0, 1));
    EXPECT_TRUE(g.VerticesAreAdjacent(1, 0));
    EXPECT_FALSE(g.VerticesAreAdjacent(0, 2));
    EXPECT_EQ(2, g.CommonEdgeIndex(0, 2));
    EXPECT_EQ(2, g.CommonEdgeIndex(2, 0));
    EXPECT_EQ(2, g.CommonEdgeIndex(1, 2));
    EXPECT_EQ(0, g.CommonEdgeIndex(2, 1));
    EXPECT_EQ(-1, g.CommonEdgeIndex(0, 1));
    const int adjacent[3][3] = {{-1, -1, 2}, {-1, -1, 2}, {1, -1, 0}};
    const Pt3d centroids[3] = {{5, 10.0 / 3}, {15, 10.0 / 3}, {10, 20.0 / 3}};
    for (int t = 0; t < 3; ++t) {
        for (int e = 0; e < 3; ++e)
            EXPECT_EQ(adjacent[t][e], g.AdjacentTriangle(t, e)) << t << "," << e;
        EXPECT_NEAR(centroids[t].x, g.CentroidOfTriangle(t).x, 1e-5);
        EXPECT_NEAR(centroids[t].y, g.CentroidOfTriangle(t).y, 1e-5);
        EXPECT_NEAR(50.0, g.TriangleArea(t), 1e-5);
    }
    const int next[5] = {1, 2, 4, 0, 3}, previous[5] = {3, 0, 1, 4, 2};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(next[p], g.NextBoundaryPoint(p));
        EXPECT_EQ(previous[p], g.PreviousBoundaryPoint(p));
    }
    EXPECT_EQ(5u, g.PointCount());
    EXPECT_EQ(3u, g.TriangleCount());
}

TEST(TrTinGeom, SwapsTheDiagonalOfFivePoints) {
    const Tin tin = FivePoints();
    EXPECT_TRUE(tin.geom->SwapEdge(0, 2, true));
    EXPECT_EQ((std::vector<int>{3, 0, 4, 1, 2, 4, 1, 4, 0}), *tin.tris);
    EXPECT_EQ((Lists{{0, 2}, {1, 2}, {1}, {0}, {1, 2, 0}}), *tin.lists);
}

TEST(TrTinGeom, DeletesATriangleAndRenumbers) {
    const Tin tin = FivePoints();
    tin.geom->DeleteTriangles({0});
    EXPECT_EQ((std::vector<int>{1, 2, 4, 1, 4, 3}), *tin.tris);
    EXPECT_EQ((Lists{{}, {0, 1}, {0}, {1}, {0, 1}}), *tin.lists);
    tin.geom->DeleteTriangles({});
    EXPECT_EQ(2u, tin.geom->TriangleCount());
}

TEST(TrTinGeom, DeletingManyMatchesDeletingOneAtATime) {
    std::vector<Pt3d> pts;
    for (int i = 0; i < 60; ++i)
        pts.emplace_back((i * 37) % 61, (i * 53) % 67);
    const Tin many = TriangulatedTin(pts);
    const Tin single = TriangulatedTin(pts);
    const std::set<int> doomed = {0,  3,  4,
                                  17, 30, static_cast<int>(many.geom->TriangleCount()) - 1};
    many.geom->DeleteTriangles(doomed);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        single.geom->DeleteTriangles({*it});
    EXPECT_EQ(*single.tris, *many.tris);
    EXPECT_EQ(*single.lists, *many.lists);
}

TEST(TrTinGeom, RefusedArgumentsAreLoggedAndChangeNothing) {
    const Tin tin = FivePoints();
    yvd_test::KernelLogLines log;
    EXPECT_FALSE(tin.geom->SwapEdge(-1, 2, true));
    tin.geom->DeleteTriangles({1, 3});
    EXPECT_EQ(-1, tin.geom->NextBoundaryPoint(7));
    EXPECT_EQ((std::vector<int>{3, 0, 1, 1, 2, 4, 1, 4, 3}), *tin.tris);
    const auto messages = log.Messages();
    ASSERT_EQ(3u, messages.size());
    EXPECT_EQ("ZY_ENSURE_TRUE(a_triA >= 0 && a_triB >= 0, false) failed", messages[0]);
    EXPECT_EQ("ZY_ENSURE_TRUE_VOID((*it * 3) + 2 < (int)(*m_tris).size()) failed", messages[1]);
}

TEST(TrTinGeom, BoundaryOfAnInteriorOrLonePoint) {
    // Point 4 is interior; point 5 lies in no triangle.
    const Tin tin = TriangulatedTin({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {4, 5}});
    tin.pts->emplace_back(50, 50);
    tin.lists->emplace_back();
    yvd_test::KernelLogLines log;
    EXPECT_EQ(-1, tin.geom->NextBoundaryPoint(4));
    EXPECT_EQ(-1, tin.geom->PreviousBoundaryPoint(4));
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(-1, tin.geom->NextBoundaryPoint(5));
    EXPECT_EQ((std::vector<std::string>{
                  "ZY_ENSURE_TRUE(!(*m_trisAdjToPts)[a_point].empty(), -1) failed"}),
              log.Messages());
}

TEST(TrTinGeom, SwapsInATriangulatedTinOfEightPoints) {
    const Tin tin =
        TriangulatedTin({{0, 0}, {10, 0}, {20, 0}, {5, 10}, {15, 10}, {0, 20}, {10, 20}, {20, 20}});
    ASSERT_EQ(
        (std::vector<int>{0, 1, 3, 5, 3, 6, 3, 5, 0, 1, 4, 3, 4, 2, 7, 2, 4, 1, 7, 6, 4, 4, 6, 3}),
        *tin.tris);
    ASSERT_EQ((Lists{{0, 2},
                     {0, 3, 5},
                     {4, 5},
                     {0, 1, 2, 3, 7},
                     {3, 4, 5, 6, 7},
                     {1, 2},
                     {1, 6, 7},
                     {4, 6}}),
              *tin.lists);
    EXPECT_TRUE(tin.geom->SwapEdge(3, 7, true));
    EXPECT_EQ((std::vector<int>{1, 6, 3}),
              std::vector<int>(tin.tris->begin() + 9, tin.tris->begin() + 12));
    EXPECT_EQ((std::vector<int>{4, 6, 1}),
              std::vector<int>(tin.tris->begin() + 21, tin.tris->begin() + 24));
    EXPECT_EQ((Lists{{0, 2},
                     {0, 3, 5, 7},
                     {4, 5},
                     {0, 1, 2, 3},
                     {4, 5, 6, 7},
                     {1, 2},
                     {1, 6, 7, 3},
                     {4, 6}}),
              *tin.lists);
}

TEST(TrTinGeom, RefusesSwapsThatAreNotStrictlyConvexOrTooThin) {
    // Three of the four points collinear: 1, 2 and 3 on y = 0.
    const Tin collinear = MakeSharedTin({{0, 10}, {0, 0}, {10, 0}, {20, 0}}, {0, 1, 2, 0, 2, 3},
                                        {{0, 1}, {0}, {0, 1}, {1}});
    for (bool check : {true, false}) {
        EXPECT_FALSE(collinear.geom->SwapEdge(0, 1, check));
        EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 2, 3}), *collinear.tris);
    }
    // A very flat quadrilateral: the new diagonal would make an angle under
    // 0.01 degree.
    const Tin flat = MakeSharedTin({{0, 0}, {10, -0.0001}, {20, 0}, {10, 0.0001}},
                                   {0, 1, 3, 1, 2, 3}, {{0}, {0, 1}, {1}, {0, 1}});
    EXPECT_FALSE(flat.geom->SwapEdge(0, 1, true));
    EXPECT_EQ((std::vector<int>{0, 1, 3, 1, 2, 3}), *flat.tris);
    EXPECT_TRUE(flat.geom->SwapEdge(0, 1, false));
    EXPECT_EQ((std::vector<int>{0, 2, 3, 1, 2, 0}), *flat.tris);
    // Half-heights giving new angles of 0.01003 and 0.00997 degrees.
    for (const auto &[halfHeight, allowed] :
         {std::pair{0.00175, true}, std::pair{0.00174, false}}) {
        const Tin quad = MakeSharedTin({{0, 0}, {10, -halfHeight}, {20, 0}, {10, halfHeight}},
                                       {0, 1, 3, 1, 2, 3}, {{0}, {0, 1}, {1}, {0, 1}});
        EXPECT_EQ(allowed, quad.geom->SwapEdge(0, 1, true)) << halfHeight;
    }
}

TEST(TrTinGeom, OptimizingLeavesTheGridUnchanged) {
    std::vector<Pt3d> pts;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            pts.emplace_back(i * 10, j * 10);
    const std::vector<int> tris = {0, 1, 3, 1, 6, 3, 1, 4, 6, 4, 7, 6,
                                   1, 2, 4, 2, 7, 4, 2, 5, 7, 4, 8, 7};
    Lists lists(9);
    for (int t = 0; t < 8; ++t)
        for (int k = 0; k < 3; ++k)
            lists[tris[3 * t + k]].push_back(t);
    const Tin tin = MakeSharedTin(pts, tris, lists);
    tin.geom->OptimizeTriangulation();
    EXPECT_EQ(tris, *tin.tris);
}

TEST(TrTinGeom, SharesItsContainersWithTheTriangleSearch) {
    Tin tin = TriangulatedTin({{0, 0, 1}, {10, 0, 2}, {20, 0, 3}, {5, 10, 4}, {15, 10, 5}});
    const auto search = zyl::TriSearch::New();
    search->SetPtsAndTris(tin.pts, tin.tris);
    // The search names a triangle by its offset, three times its index.
    const int offset = search->TriContainingPt({15, 3});
    ASSERT_GE(offset, 0);
    EXPECT_EQ(1, offset / 3);
    EXPECT_NEAR(15.0, tin.geom->CentroidOfTriangle(offset / 3).x, 1e-9);
    tin.geom->Clear();
    EXPECT_TRUE(tin.pts->empty());
    EXPECT_TRUE(tin.tris->empty());
    EXPECT_TRUE(tin.lists->empty());
}

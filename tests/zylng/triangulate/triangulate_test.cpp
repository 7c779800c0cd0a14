#include "zylng/triangulate/triangulate.h"

#include "support/KernelLogLines.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"
#include "zylng/triangulate/triPredicates.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

namespace {

using Triple = std::array<int, 3>;

std::vector<Triple> Triangulate(const std::vector<Pt3d> &a_pts, bool *a_ok = nullptr) {
    std::vector<int> tris;
    zyl::TrTriangulatorPoints triangulator(a_pts, tris);
    const bool ok = zyl::trTriangulateIt(triangulator);
    if (a_ok)
        *a_ok = ok;
    std::vector<Triple> out;
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        out.push_back({tris[i], tris[i + 1], tris[i + 2]});
    return out;
}

// Records the calls the engine makes.
class ScriptedTriangulator : public zyl::TrTriangulator {
  public:
    explicit ScriptedTriangulator(std::vector<Pt3d> a_pts) : m_pts(std::move(a_pts)) {}
    int CurrentPointId() override { return m_current * 10; }
    Pt3d CurrentPointLocation() override { return m_pts[m_current]; }
    int PointCount() override { return static_cast<int>(m_pts.size()); }
    void AdvancePoint() override { ++m_current; }
    void BeginTriangles() override { calls.push_back("begin"); }
    void EndTriangles() override { calls.push_back("end"); }
    void AddTriangle(int a_1, int a_2, int a_3) override {
        if (throwOnAdd)
            throw std::runtime_error("full");
        added.push_back({a_1, a_2, a_3});
    }
    std::vector<std::string> calls;
    std::vector<Triple> added;
    bool throwOnAdd = false;

  private:
    std::vector<Pt3d> m_pts;
    int m_current = 0;
};

Triple Canonical(Triple a_t) {
    std::rotate(a_t.begin(), std::min_element(a_t.begin(), a_t.end()), a_t.end());
    return a_t;
}

// CCW triangles, each directed edge once, Euler's count and empty
// circumcircles (exact), over distinct points.
void ExpectDelaunay(const std::vector<Pt3d> &a_pts, const std::vector<Triple> &a_tris,
                    bool a_bruteForce) {
    zyl::TriVars vars;
    zyl::triPredicateInit(vars);
    std::map<std::pair<int, int>, int> edges;
    std::set<int> used;
    for (size_t t = 0; t < a_tris.size(); ++t) {
        const Triple &tri = a_tris[t];
        ASSERT_GT(zyl::triOrient(&a_pts[tri[0]].x, &a_pts[tri[1]].x, &a_pts[tri[2]].x, vars), 0)
            << t;
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(edges.emplace(std::make_pair(tri[k], tri[(k + 1) % 3]), t).second);
            used.insert(tri[k]);
        }
    }
    int boundary = 0;
    for (const auto &[edge, t] : edges) {
        const auto across = edges.find({edge.second, edge.first});
        if (across == edges.end()) {
            ++boundary;
            continue;
        }
        const Triple &other = a_tris[across->second];
        int opposite = -1;
        for (int v : other)
            if (v != edge.first && v != edge.second)
                opposite = v;
        const Triple &tri = a_tris[t];
        ASSERT_LE(zyl::triInCircle(&a_pts[tri[0]].x, &a_pts[tri[1]].x, &a_pts[tri[2]].x,
                                   &a_pts[opposite].x, vars),
                  0.0)
            << t;
    }
    const int n = static_cast<int>(used.size());
    EXPECT_EQ(n, static_cast<int>(a_pts.size()));
    EXPECT_EQ(2 * n - 2 - boundary, static_cast<int>(a_tris.size()));
    if (!a_bruteForce)
        return;
    for (const Triple &tri : a_tris)
        for (const Pt3d &p : a_pts)
            ASSERT_LE(
                zyl::triInCircle(&a_pts[tri[0]].x, &a_pts[tri[1]].x, &a_pts[tri[2]].x, &p.x, vars),
                0.0);
}

std::set<Triple> CgalTriangles(const std::vector<Pt3d> &a_pts) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
    using Tds = CGAL::Triangulation_data_structure_2<Vb>;
    using Delaunay = CGAL::Delaunay_triangulation_2<K, Tds>;
    std::vector<std::pair<K::Point_2, int>> input;
    for (size_t i = 0; i < a_pts.size(); ++i)
        input.emplace_back(K::Point_2(a_pts[i].x, a_pts[i].y), static_cast<int>(i));
    Delaunay dt(input.begin(), input.end());
    std::set<Triple> out;
    for (auto face = dt.finite_faces_begin(); face != dt.finite_faces_end(); ++face)
        out.insert(
            Canonical({face->vertex(0)->info(), face->vertex(1)->info(), face->vertex(2)->info()}));
    return out;
}

std::set<Triple> AsSet(const std::vector<Triple> &a_tris) {
    std::set<Triple> out;
    for (const Triple &t : a_tris)
        out.insert(Canonical(t));
    return out;
}

} // namespace

TEST(trTriangulateIt, FivePoints) {
    ScriptedTriangulator triangulator({{0, 0}, {10, 0}, {20, 0}, {5, 10}, {15, 10}});
    ASSERT_TRUE(zyl::trTriangulateIt(triangulator));
    EXPECT_EQ((std::vector<Triple>{{4, 1, 2}, {2, 3, 5}, {2, 5, 4}}), triangulator.added);
    EXPECT_EQ((std::vector<std::string>{"begin", "end"}), triangulator.calls);
}

TEST(trTriangulateIt, SevenPointsWithFourCocircularOuterPoints) {
    EXPECT_EQ(
        (std::vector<Triple>{{0, 5, 3}, {3, 5, 1}, {1, 6, 4}, {6, 1, 5}, {2, 4, 6}, {1, 4, 3}}),
        Triangulate({{0, 0}, {10, 0}, {20, 0}, {5, 4}, {15, 4}, {5, -4}, {15, -4}}));
}

TEST(trTriangulateIt, TwentyTwoPointsGiveThirtyOneTrianglesInExactOrder) {
    const std::vector<Pt3d> pts = {{0, -10}, {10, -10}, {20, -10}, {30, -10}, {40, -10}, {5, -5},
                                   {15, -5}, {25, -5},  {35, -5},  {0, 0},    {10, 0},   {20, 0},
                                   {30, 0},  {5, 5},    {15, 5},   {25, 5},   {35, 5},   {0, 10},
                                   {10, 10}, {20, 10},  {30, 10},  {40, 10}};
    const std::vector<Triple> expected = {
        {0, 5, 9},    {5, 0, 1},    {1, 2, 6},    {14, 6, 11},  {1, 6, 5},    {5, 6, 10},
        {9, 13, 17},  {13, 9, 10},  {17, 13, 18}, {10, 14, 18}, {14, 10, 6},  {18, 14, 19},
        {10, 18, 13}, {9, 5, 10},   {6, 2, 7},    {12, 11, 7},  {7, 11, 6},   {3, 4, 8},
        {8, 4, 21},   {3, 8, 7},    {7, 2, 3},    {12, 7, 8},   {19, 15, 20}, {15, 19, 11},
        {12, 15, 11}, {15, 12, 16}, {20, 16, 21}, {16, 20, 15}, {21, 16, 8},  {12, 8, 16},
        {11, 19, 14}};
    EXPECT_EQ(expected, Triangulate(pts));
}

TEST(trTriangulateIt, UnitSquareSplitsFromPointOneToPointThree) {
    EXPECT_EQ((std::vector<Triple>{{3, 0, 1}, {1, 2, 3}}),
              Triangulate({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST(trTriangulateIt, ClockwisePointsGiveACounterClockwiseTriangle) {
    EXPECT_EQ((std::vector<Triple>{{0, 2, 1}}), Triangulate({{0, 0}, {0, 1}, {1, 0}}));
}

TEST(trTriangulateIt, CollinearPointsGiveNoTriangle) {
    ScriptedTriangulator triangulator({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}});
    ASSERT_TRUE(zyl::trTriangulateIt(triangulator));
    EXPECT_TRUE(triangulator.added.empty());
    EXPECT_EQ((std::vector<std::string>{"begin", "end"}), triangulator.calls);
}

TEST(trTriangulateIt, OneOfTwoEqualPointsTakesPart) {
    const std::vector<Triple> tris = Triangulate({{0, 0}, {1, 1}, {1, 1}, {2, 0}});
    ASSERT_EQ(1u, tris.size());
    std::set<int> used;
    for (const Triple &t : tris)
        used.insert(t.begin(), t.end());
    EXPECT_TRUE(used.count(0) && used.count(3));
    EXPECT_NE(used.count(1), used.count(2));
}

TEST(trTriangulateIt, PointsAtOneLocationOrTooFewHandNothingOver) {
    for (const auto &pts : {std::vector<Pt3d>{{2, 2}, {2, 2}, {2, 2}, {2, 2}},
                            std::vector<Pt3d>{{0, 0}, {1, 0}}, std::vector<Pt3d>{}}) {
        ScriptedTriangulator triangulator(pts);
        EXPECT_TRUE(zyl::trTriangulateIt(triangulator));
        EXPECT_EQ((std::vector<std::string>{"end"}), triangulator.calls);
    }
}

TEST(trTriangulateIt, AThrowingAddTriangleFailsTheRunAndLogs) {
    yvd_test::KernelLogLines log;
    ScriptedTriangulator triangulator({{0, 0}, {10, 0}, {20, 0}, {5, 10}, {15, 10}});
    triangulator.throwOnAdd = true;
    EXPECT_FALSE(zyl::trTriangulateIt(triangulator));
    EXPECT_EQ((std::vector<std::string>{"begin"}), triangulator.calls);
    const auto messages = log.Messages();
    EXPECT_NE(messages.end(),
              std::find(messages.begin(), messages.end(), "Error: Unable to triangulate."));
}

TEST(trTriangulateIt, ZPlaysNoPart) {
    EXPECT_EQ(Triangulate({{0, 0, 5}, {10, 0, -3}, {20, 0, 8}, {5, 10, 1}, {15, 10, 0}}),
              Triangulate({{0, 0}, {10, 0}, {20, 0}, {5, 10}, {15, 10}}));
}

TEST(trTriangulateIt, RunsRepeatExactly) {
    std::vector<Pt3d> pts;
    for (int i = 0; i < 200; ++i)
        pts.emplace_back(i % 3, (i * 7) % 5); // many equal points
    EXPECT_EQ(Triangulate(pts), Triangulate(pts));
}

TEST(trTriangulateIt, RandomPointsAreDelaunayAndMatchCgal) {
    std::mt19937 random(17);
    for (int n : {3, 4, 10, 57, 300, 5000}) {
        std::uniform_real_distribution<double> coord(-1000.0, 1000.0);
        std::vector<Pt3d> pts;
        for (int i = 0; i < n; ++i)
            pts.emplace_back(coord(random), coord(random));
        const std::vector<Triple> tris = Triangulate(pts);
        ExpectDelaunay(pts, tris, n <= 300);
        EXPECT_EQ(CgalTriangles(pts), AsSet(tris)) << n;
    }
}

TEST(trTriangulateIt, GridPointsAllCocircularAreDelaunay) {
    for (int side : {2, 3, 7, 40}) {
        std::vector<Pt3d> pts;
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i)
                pts.emplace_back(i * 0.1, j * 0.1);
        std::shuffle(pts.begin(), pts.end(), std::mt19937(side));
        const std::vector<Triple> tris = Triangulate(pts);
        EXPECT_EQ(static_cast<size_t>(2 * (side - 1) * (side - 1)), tris.size());
        ExpectDelaunay(pts, tris, side <= 7);
    }
}

TEST(trTriangulateIt, ClusteredPointsAreDelaunayAndMatchCgal) {
    std::mt19937 random(23);
    std::uniform_real_distribution<double> centre(0.0, 1e6);
    std::normal_distribution<double> spread(0.0, 1e-3);
    std::vector<Pt3d> pts;
    for (int c = 0; c < 20; ++c) {
        const double cx = centre(random), cy = centre(random);
        for (int i = 0; i < 150; ++i)
            pts.emplace_back(cx + spread(random), cy + spread(random));
    }
    const std::vector<Triple> tris = Triangulate(pts);
    ExpectDelaunay(pts, tris, false);
    EXPECT_EQ(CgalTriangles(pts), AsSet(tris));
}

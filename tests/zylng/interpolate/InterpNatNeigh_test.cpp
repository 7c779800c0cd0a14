#include "zylng/interpolate/InterpNatNeigh.h"

#include "zylng/interpolate/NodalFunc.h"
#include "zylng/interpolate/TriSearch.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"
#include "zylng/triangulate/triangulate.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/natural_neighbor_coordinates_2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <random>

using zyl::InterpNatNeigh;
using zyl::TriSearch;

namespace {

const std::vector<Pt3d> kPts = {{26, 74, 5},  {15, 31, 8},  {60, -3, 4}, {78, 78, 7},
                                {56, 64, 10}, {75, 45, 11}, {43, 22, 2}};
const std::vector<int> kTris = {0, 4, 3, 0, 1, 4, 4, 5, 3, 4, 6, 5, 4, 1, 6, 1, 2, 6, 2, 5, 6};

struct Tin {
    std::shared_ptr<std::vector<Pt3d>> pts;
    std::shared_ptr<std::vector<int>> tris;
    std::shared_ptr<std::vector<float>> scalars;
    std::shared_ptr<TriSearch> search;
    std::shared_ptr<InterpNatNeigh> natNeigh;
};

Tin MakeTin(const std::vector<Pt3d> &a_pts, const std::vector<int> &a_tris) {
    Tin tin;
    tin.pts = std::make_shared<std::vector<Pt3d>>(a_pts);
    tin.tris = std::make_shared<std::vector<int>>(a_tris);
    tin.scalars = std::make_shared<std::vector<float>>();
    for (const Pt3d &p : a_pts)
        tin.scalars->push_back(static_cast<float>(p.z));
    tin.search = TriSearch::New();
    tin.search->SetPtsAndTris(tin.pts, tin.tris);
    tin.natNeigh =
        InterpNatNeigh::New(tin.pts.get(), tin.tris.get(), tin.scalars.get(), tin.search.get());
    return tin;
}

using CgalKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CgalDelaunay = CGAL::Delaunay_triangulation_2<
    CgalKernel, CGAL::Triangulation_data_structure_2<
                    CGAL::Triangulation_vertex_base_with_info_2<int, CgalKernel>>>;

CgalDelaunay MakeCgalDelaunay(const std::vector<Pt3d> &a_pts) {
    std::vector<std::pair<CgalKernel::Point_2, int>> input;
    for (size_t i = 0; i < a_pts.size(); ++i)
        input.emplace_back(CgalKernel::Point_2(a_pts[i].x, a_pts[i].y), static_cast<int>(i));
    return CgalDelaunay(input.begin(), input.end());
}

// CGAL's natural-neighbour value of the points' z (as the float scalars
// hold it) at a_pt; false outside the hull.
bool CgalValue(const CgalDelaunay &a_dt, const std::vector<Pt3d> &a_pts, const Pt3d &a_pt,
               double &a_value) {
    std::vector<std::pair<CgalDelaunay::Vertex_handle, double>> coords;
    const auto result = CGAL::natural_neighbor_coordinates_2(
        a_dt, CgalKernel::Point_2(a_pt.x, a_pt.y), std::back_inserter(coords),
        CGAL::Identity<std::pair<CgalDelaunay::Vertex_handle, double>>());
    if (!result.third)
        return false;
    a_value = 0.0;
    for (const auto &[vertex, weight] : coords)
        a_value += weight * static_cast<float>(a_pts[vertex->info()].z);
    a_value /= result.second;
    return true;
}

// Agreement to 1e-9 before our result is rounded to float.
void ExpectAgreement(double a_expected, float a_ours, const Pt3d &a_pt) {
    const double halfUlp = (std::nextafter(a_ours, HUGE_VALF) - a_ours) / 2.0 +
                           1e-9 * std::max(1.0, std::fabs(a_expected));
    EXPECT_LE(std::fabs(a_expected - a_ours), halfUlp) << std::setprecision(17) << a_pt;
}

} // namespace

TEST(InterpNatNeigh, ValuesOfTheSevenPointNetwork) {
    const Tin tin = MakeTin(kPts, kTris);
    const std::vector<std::pair<Pt3d, double>> cases = {
        {{36, 42}, 6.066916895054671}, {{39, 17}, 4.6727605118829985},
        {{64, 27}, 7.162964292818859}, {{55, 41}, 6.981262804443196},
        {{72, 64}, 8.994152046783624}, {{52, 73}, 6.937499999999999},
        {{33, 60}, 6.659313103205744}, {{65.9404706, 54.0595293}, 10.058329876949339}};
    for (const auto &[pt, value] : cases) {
        EXPECT_NEAR(static_cast<float>(value), tin.natNeigh->InterpToPt(pt), 1e-10) << pt;
        // The triangle search's natural-neighbour mode gives the same.
        tin.search->SetNatNeigh(true, 0, false, 0, false, nullptr);
        EXPECT_EQ(tin.natNeigh->InterpToPt(pt), tin.search->InterpToPt(pt)) << pt;
    }
    EXPECT_EQ(0.0f, tin.natNeigh->InterpToPt({-100, -100})) << "outside";
}

TEST(InterpNatNeigh, CircumcircleWalkNeighboursAndBoundaryChain) {
    const Tin tin = MakeTin(kPts, kTris);
    std::vector<int> tris;
    tin.natNeigh->GetTris({46, 27}, tris);
    EXPECT_EQ((std::vector<int>{9, 12, 18, 3}), tris);
    std::vector<int> neighbors{99};
    tin.natNeigh->GetNeighbors(6, neighbors);
    EXPECT_EQ((std::vector<int>{1, 2, 4, 5}), neighbors);

    std::vector<zyl::NatNeighOuterEdge> edges(5);
    const int given[5][2] = {{5, 1}, {3, 4}, {2, 3}, {4, 5}, {1, 2}};
    for (int i = 0; i < 5; ++i) {
        edges[i].m_edge[0] = given[i][0];
        edges[i].m_edge[1] = given[i][1];
    }
    InterpNatNeigh::SortOuterEdges(edges);
    const int chained[5][2] = {{5, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(chained[i][0], edges[i].m_edge[0]) << i;
        EXPECT_EQ(chained[i][1], edges[i].m_edge[1]) << i;
    }
}

TEST(InterpNatNeigh, AgreesWithCgalOnRandomDelaunayData) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coord(0.0, 1000.0);
    std::vector<Pt3d> pts;
    for (int i = 0; i < 2000; ++i) {
        const double x = coord(random), y = coord(random);
        pts.emplace_back(x, y, std::sin(x / 90.0) * 40 + y / 13.0);
    }
    // Our triangulation; CGAL's own serves as the oracle's.
    const CgalDelaunay dt = MakeCgalDelaunay(pts);
    std::vector<int> tris;
    zyl::TrTriangulatorPoints triangulator(pts, tris);
    ASSERT_TRUE(zyl::trTriangulateIt(triangulator));
    ASSERT_EQ(dt.number_of_faces() * 3, tris.size());
    const Tin tin = MakeTin(pts, tris);

    int compared = 0;
    for (int q = 0; q < 3000; ++q) {
        const Pt3d p(coord(random), coord(random));
        double expected;
        if (!CgalValue(dt, pts, p, expected))
            continue; // outside the hull
        ExpectAgreement(expected, tin.natNeigh->InterpToPt(p), p);
        ++compared;
    }
    EXPECT_GT(compared, 2500);
}

TEST(InterpNatNeigh, AgreesWithCgalBesideSliverTriangles) {
    // Points of a 0.01 grid, three of them nearly collinear in doubles:
    // (0, 0.16), (0.01, 0.18) and (0.02, 0.2).
    const std::vector<Pt3d> sliverPts = {{0.03, 0.16, 3},  {0, 0.16, -40},    {0.02, 0.2, 12},
                                         {0.01, 0.16, 7},  {0.03, 0.19, -5},  {0.03, 0.17, 9},
                                         {0.04, 0.18, 25}, {0.01, 0.18, -60}, {0.03, 0.18, 1}};
    // Random sets on such grids, each queried at random points of its hull.
    std::mt19937 random(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int set = 0; set < 60; ++set) {
        std::vector<Pt3d> pts = sliverPts;
        std::vector<Pt3d> queries = {{0.015, 0.18}};
        if (set > 0) {
            pts.clear();
            queries.clear();
            const int count = 6 + static_cast<int>(unit(random) * 20);
            for (int i = 0; i < count; ++i) {
                const Pt3d p(0.01 * static_cast<int>(unit(random) * 6),
                             0.16 + 0.01 * static_cast<int>(unit(random) * 6),
                             -50 + 100 * unit(random));
                if (std::none_of(pts.begin(), pts.end(),
                                 [&](const Pt3d &a_q) { return a_q.x == p.x && a_q.y == p.y; }))
                    pts.push_back(p);
            }
            for (int q = 0; q < 50; ++q)
                queries.emplace_back(0.05 * unit(random), 0.16 + 0.05 * unit(random));
        }
        std::vector<int> tris;
        zyl::TrTriangulatorPoints triangulator(pts, tris);
        if (!zyl::trTriangulateIt(triangulator) || tris.empty())
            continue; // all on one line
        const CgalDelaunay dt = MakeCgalDelaunay(pts);
        const Tin tin = MakeTin(pts, tris);
        for (const Pt3d &q : queries) {
            double expected;
            if (CgalValue(dt, pts, q, expected))
                ExpectAgreement(expected, tin.natNeigh->InterpToPt(q), q);
        }
    }
}

TEST(InterpNatNeigh, NodalFunctionsReproduceAPlane) {
    // A jittered grid, split into triangles along alternate diagonals.
    std::vector<Pt3d> pts;
    const int n = 30;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double x = i * 10 + ((i * 7 + j * 3) % 5) * 0.3;
            const double y = j * 10 + ((i * 3 + j * 5) % 7) * 0.2;
            pts.emplace_back(x, y, 3 * x - 2 * y + 7);
        }
    std::vector<int> tris;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const int a = j * n + i, b = a + 1, c = a + n, d = c + 1;
            tris.insert(tris.end(), {a, b, d, a, d, c});
        }
    auto search = TriSearch::New();
    search->SetPtsAndTris(std::make_shared<std::vector<Pt3d>>(pts),
                          std::make_shared<std::vector<int>>(tris));
    const std::vector<Pt3d> queries = {{55.5, 123.4}, {201.7, 33.3}, {140.2, 260.9}};
    search->SetNatNeigh(true, zyl::GradientPlane, true, 16, false, nullptr);
    for (const Pt3d &q : queries)
        EXPECT_NEAR(3 * q.x - 2 * q.y + 7, search->InterpToPt(q), 1e-3);
    // Natural neighbours as the fits' neighbours, 900 points on worker
    // threads: too few for a fit around most points, which stay constant.
    search->SetNatNeigh(true, zyl::GradientPlane, false, 16, false, nullptr);
    for (const Pt3d &q : queries) {
        const float value = search->InterpToPt(q);
        EXPECT_TRUE(value > -300 && value < 900) << value;
    }
}

// Delaunay triangulation of a million uniform random points into the index
// list of the triangles, and with the per-point triangle lists too, against
// CGAL's Delaunay triangulation with an index per vertex.
#include "support/BenchSize.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"
#include "zylng/triangulate/triangulate.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <benchmark/benchmark.h>

#include <random>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using Delaunay = CGAL::Delaunay_triangulation_2<K, Tds>;

const std::vector<Pt3d> &ThePoints() {
    static const std::vector<Pt3d> pts = [] {
        std::mt19937 random(5);
        std::uniform_real_distribution<double> coord(0.0, 10000.0);
        std::vector<Pt3d> p;
        const size_t n = yvd_bench::BenchSize(1000000);
        for (size_t i = 0; i < n; ++i) {
            const double x = coord(random);
            p.emplace_back(x, coord(random), 0.0);
        }
        return p;
    }();
    return pts;
}

void Yvd(benchmark::State &state, bool a_lists) {
    const std::vector<Pt3d> &pts = ThePoints();
    for (auto _ : state) {
        std::vector<int> tris;
        std::vector<std::vector<int>> lists;
        zyl::TrTriangulatorPoints triangulator(pts, tris, a_lists ? &lists : nullptr);
        zyl::trTriangulateIt(triangulator);
        benchmark::DoNotOptimize(tris.data());
        benchmark::DoNotOptimize(lists.data());
    }
}

void Peer(benchmark::State &state, bool a_lists) {
    const std::vector<Pt3d> &pts = ThePoints();
    for (auto _ : state) {
        std::vector<std::pair<K::Point_2, int>> input;
        input.reserve(pts.size());
        for (size_t i = 0; i < pts.size(); ++i)
            input.emplace_back(K::Point_2(pts[i].x, pts[i].y), static_cast<int>(i));
        Delaunay dt(input.begin(), input.end());
        std::vector<int> tris;
        std::vector<std::vector<int>> lists(a_lists ? pts.size() : 0);
        for (auto face = dt.finite_faces_begin(); face != dt.finite_faces_end(); ++face) {
            const int t = static_cast<int>(tris.size() / 3);
            for (int k = 0; k < 3; ++k) {
                const int v = face->vertex(k)->info();
                tris.push_back(v);
                if (a_lists)
                    lists[v].push_back(t);
            }
        }
        benchmark::DoNotOptimize(tris.data());
        benchmark::DoNotOptimize(lists.data());
    }
}

} // namespace

BENCHMARK_CAPTURE(Yvd, indices, false)->Name("Triangulate/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, indices, false)->Name("Triangulate/peer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Yvd, lists, true)
    ->Name("TriangulateWithLists/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, lists, true)
    ->Name("TriangulateWithLists/peer")
    ->Unit(benchmark::kMillisecond);

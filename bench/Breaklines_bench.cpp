// A hundred thousand random points and a few hundred polylines of added
// points, each segment crossing many triangle edges: our engine and breakline
// adder against CGAL's constrained Delaunay triangulation of the same points
// with one constraint per segment.
#include "support/BenchSize.h"
#include "zylng/triangulate/TrBreaklineAdder.h"
#include "zylng/triangulate/TrTinGeom.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"
#include "zylng/triangulate/triangulate.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
using Fb = CGAL::Constrained_triangulation_face_base_2<K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, Tds>;

struct BreaklineData {
    std::vector<Pt3d> pts;
    std::vector<std::vector<int>> lines;
};

// Each polyline runs across the square in a band of its own, zigzagging a
// little inside it, so no two cross; its points lie 40 units apart, several
// times the random points' spacing.
const BreaklineData &TheData() {
    static const BreaklineData data = [] {
        BreaklineData d;
        std::mt19937 random(9);
        const double side = 1000.0;
        std::uniform_real_distribution<double> coord(0.0, side);
        const size_t n = yvd_bench::BenchSize(100000);
        for (size_t i = 0; i < n; ++i) {
            const double x = coord(random);
            d.pts.emplace_back(x, coord(random), 0.0);
        }
        const size_t lineCount = yvd_bench::BenchSize(300, 3);
        const double band = side / static_cast<double>(lineCount + 1);
        std::uniform_real_distribution<double> wiggle(-0.3 * band, 0.3 * band);
        for (size_t l = 0; l < lineCount; ++l) {
            std::vector<int> line;
            const double y = band * static_cast<double>(l + 1);
            for (double x = 3.0; x < side - 3.0; x += 40.0) {
                line.push_back(static_cast<int>(d.pts.size()));
                d.pts.emplace_back(x, y + wiggle(random), 0.0);
            }
            d.lines.push_back(line);
        }
        return d;
    }();
    return data;
}

void Yvd(benchmark::State &state) {
    const BreaklineData &data = TheData();
    for (auto _ : state) {
        auto pts = std::make_shared<std::vector<Pt3d>>(data.pts);
        auto tris = std::make_shared<std::vector<int>>();
        auto lists = std::make_shared<std::vector<std::vector<int>>>();
        zyl::TrTriangulatorPoints triangulator(*pts, *tris, lists.get());
        zyl::trTriangulateIt(triangulator);
        auto tin = zyl::TrTinGeom::New();
        tin->SetContents(pts, tris, lists);
        auto t0 = std::chrono::steady_clock::now();
        auto adder = zyl::TrBreaklineAdder::New();
        adder->SetTin(tin, -1.0);
        adder->AddBreaklines(data.lines);
        fprintf(stderr, "add %f\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(tris->data());
    }
}

void Peer(benchmark::State &state) {
    const BreaklineData &data = TheData();
    for (auto _ : state) {
        std::vector<std::pair<K::Point_2, int>> input;
        input.reserve(data.pts.size());
        for (size_t i = 0; i < data.pts.size(); ++i)
            input.emplace_back(K::Point_2(data.pts[i].x, data.pts[i].y), static_cast<int>(i));
        Cdt cdt;
        cdt.insert(input.begin(), input.end());
        std::vector<Cdt::Vertex_handle> handles(data.pts.size());
        for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
            handles[v->info()] = v;
        for (const std::vector<int> &line : data.lines)
            for (size_t i = 1; i < line.size(); ++i)
                cdt.insert_constraint(handles[line[i - 1]], handles[line[i]]);
        benchmark::DoNotOptimize(cdt.number_of_faces());
    }
}

} // namespace

BENCHMARK(Yvd)->Name("Breaklines/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("Breaklines/peer")->Unit(benchmark::kMillisecond);

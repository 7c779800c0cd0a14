// Natural-neighbour interpolation at a hundred thousand places inside a
// Delaunay triangulation of a hundred thousand scattered points, against
// CGAL's natural-neighbour coordinates over the same triangulation.
#include "support/BenchSize.h"
#include "zylng/interpolate/TriSearch.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"
#include "zylng/triangulate/triangulate.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/natural_neighbor_coordinates_2.h>
#include <benchmark/benchmark.h>

#include <random>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using Delaunay = CGAL::Delaunay_triangulation_2<K, Tds>;

struct Data {
    std::vector<Pt3d> pts;
    std::vector<float> scalars;
    Delaunay dt;
    std::vector<int> tris;
    std::vector<Pt3d> queries;
};

const Data &TheData() {
    static const Data data = [] {
        Data d;
        std::mt19937 random(3);
        std::uniform_real_distribution<double> coord(0.0, 1000.0);
        std::vector<std::pair<K::Point_2, int>> input;
        const size_t n = yvd_bench::BenchSize(100000);
        for (size_t i = 0; i < n; ++i) {
            const double x = coord(random), y = coord(random);
            d.pts.emplace_back(x, y, std::sin(x / 70.0) * 25 + y / 9.0);
            d.scalars.push_back(static_cast<float>(d.pts.back().z));
            input.emplace_back(K::Point_2(x, y), static_cast<int>(i));
        }
        d.dt.insert(input.begin(), input.end());
        zyl::TrTriangulatorPoints triangulator(d.pts, d.tris);
        zyl::trTriangulateIt(triangulator);
        // Well inside the hull, where both answer.
        std::uniform_real_distribution<double> inner(50.0, 950.0);
        for (size_t i = 0; i < yvd_bench::BenchSize(100000); ++i)
            d.queries.emplace_back(inner(random), inner(random), 0.0);
        return d;
    }();
    return data;
}

void Yvd(benchmark::State &state) {
    const Data &data = TheData();
    const auto search = zyl::TriSearch::New();
    search->SetPtsAndTris(std::make_shared<std::vector<Pt3d>>(data.pts),
                          std::make_shared<std::vector<int>>(data.tris));
    search->SetScalars(data.scalars.data(), data.scalars.size());
    search->SetNatNeigh(true, 0, false, 0, false, nullptr);
    for (auto _ : state) {
        double sum = 0.0;
        for (const Pt3d &q : data.queries)
            sum += search->InterpToPt(q);
        benchmark::DoNotOptimize(sum);
    }
}

void Peer(benchmark::State &state) {
    const Data &data = TheData();
    std::vector<std::pair<Delaunay::Vertex_handle, double>> coords;
    for (auto _ : state) {
        double sum = 0.0;
        for (const Pt3d &q : data.queries) {
            coords.clear();
            const auto result = CGAL::natural_neighbor_coordinates_2(
                data.dt, K::Point_2(q.x, q.y), std::back_inserter(coords),
                CGAL::Identity<std::pair<Delaunay::Vertex_handle, double>>());
            double value = 0.0;
            for (const auto &[vertex, weight] : coords)
                value += weight * data.scalars[vertex->info()];
            sum += static_cast<float>(value / result.second);
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(Yvd)->Name("NatNeigh/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("NatNeigh/peer")->Unit(benchmark::kMillisecond);

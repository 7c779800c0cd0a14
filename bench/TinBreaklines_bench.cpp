// Ten thousand breakline segments forced by swapping into a TIN of a million
// random points, against CGAL's constrained Delaunay triangulation of the
// same points inserting the same segments as constraints. The
// triangulations are built outside the timing; the breakline vertices are
// points of them.
#include "source/terrain/tin/bkBreaklines.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "support/BenchSize.h"
#include "support/TinVertexAt.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Cdt =
    CGAL::Constrained_Delaunay_triangulation_2<K, CGAL::Default, CGAL::Exact_predicates_tag>;

struct BreaklineCase {
    std::vector<Pt3d> points;
    // Indices into the points, one polyline each.
    std::vector<std::vector<std::size_t>> lines;
};

// Each polyline runs across the square in a band of its own, zigzagging
// inside it, so no two cross; its vertices lie about ten point spacings
// apart.
const BreaklineCase &TheCase() {
    static const BreaklineCase data = [] {
        BreaklineCase c;
        std::mt19937 random(21);
        const double side = 10000.0;
        std::uniform_real_distribution<double> coordinate(0.0, side);
        const std::size_t count = yvd_bench::BenchSize(1000000);
        for (std::size_t i = 0; i < count; ++i) {
            const double x = coordinate(random);
            c.points.emplace_back(x, coordinate(random), 0.0);
        }
        const std::size_t lineCount = yvd_bench::BenchSize(100, 2);
        const std::size_t segments = yvd_bench::BenchSize(100, 3);
        const double band = side / static_cast<double>(lineCount + 1);
        std::uniform_real_distribution<double> wiggle(-0.3 * band, 0.3 * band);
        const double step = (side - 100.0) / static_cast<double>(segments);
        for (std::size_t l = 0; l < lineCount; ++l) {
            std::vector<std::size_t> line;
            const double y = band * static_cast<double>(l + 1);
            for (std::size_t k = 0; k <= segments; ++k) {
                line.push_back(c.points.size());
                c.points.emplace_back(50.0 + step * static_cast<double>(k), y + wiggle(random),
                                      0.0);
            }
            c.lines.push_back(line);
        }
        return c;
    }();
    return data;
}

void Yvd(benchmark::State &state) {
    const BreaklineCase &c = TheCase();
    for (auto _ : state) {
        state.PauseTiming();
        TinList list;
        tinrecord *tin = tnNewTin(list, false, nullptr);
        std::vector<vertexrec *> made;
        for (const Pt3d &p : c.points)
            made.push_back(yvd_bench::NewTinVertexAt(*tin, p));
        vrTriangulate(tin->vertices, tin->triangles, false, nullptr);
        std::vector<bkBreakline> breaklines;
        for (const auto &line : c.lines) {
            breaklines.emplace_back();
            for (std::size_t i : line)
                breaklines.back().push_back(made[i]);
        }
        state.ResumeTiming();
        int unforced = 0;
        for (bkBreakline &breakline : breaklines) {
            bool error = false;
            unforced += bkProcessBreaklineBySwapping(breakline, error);
        }
        benchmark::DoNotOptimize(unforced);
        state.PauseTiming();
        tnDeleteAllTins(list);
        state.ResumeTiming();
    }
}

void Peer(benchmark::State &state) {
    const BreaklineCase &c = TheCase();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<K::Point_2> input;
        input.reserve(c.points.size());
        for (const Pt3d &p : c.points)
            input.emplace_back(p.x, p.y);
        // The range insertion sorts the points spatially; the handles are
        // found again by location.
        Cdt cdt;
        cdt.insert(input.begin(), input.end());
        std::map<std::pair<double, double>, Cdt::Vertex_handle> byLocation;
        for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
            byLocation.emplace(std::make_pair(v->point().x(), v->point().y()), v);
        std::vector<Cdt::Vertex_handle> handles;
        handles.reserve(c.points.size());
        for (const Pt3d &p : c.points)
            handles.push_back(byLocation.at({p.x, p.y}));
        state.ResumeTiming();
        for (const auto &line : c.lines)
            for (std::size_t k = 1; k < line.size(); ++k)
                cdt.insert_constraint(handles[line[k - 1]], handles[line[k]]);
        benchmark::DoNotOptimize(cdt.number_of_faces());
    }
}

} // namespace

BENCHMARK(Yvd)->Name("TinBreaklines/yvd")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Peer)->Name("TinBreaklines/peer")->Unit(benchmark::kMillisecond)->Iterations(3);

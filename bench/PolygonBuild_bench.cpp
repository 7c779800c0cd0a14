// Building the polygons of a K x K grid of square cells from its arcs
// (K = 100: 20,200 arcs, 10,000 polygons), once with straight arcs and once
// with 20 vertices on every arc. Peer: GEOS polygonize of the same arcs as
// line strings.
#include "support/BenchSize.h"

#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

int GridSize() { return static_cast<int>(yvd_bench::BenchSize(100, 3)); }

// The points of every arc of the grid: each edge between neighbouring
// nodes, with the given number of vertices spread along it.
std::vector<std::vector<Pt3d>> GridArcs(int a_size, int a_vertices) {
    std::vector<std::vector<Pt3d>> arcs;
    for (int x = 0; x <= a_size; ++x) {
        for (int y = 0; y <= a_size; ++y) {
            for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (x + dx > a_size || y + dy > a_size)
                    continue;
                std::vector<Pt3d> arc;
                for (int i = 0; i <= a_vertices + 1; ++i) {
                    const double t = static_cast<double>(i) / (a_vertices + 1);
                    arc.emplace_back(x + t * dx, y + t * dy, 0.0);
                }
                arcs.push_back(std::move(arc));
            }
        }
    }
    return arcs;
}

// A coverage holding the grid's arcs, joined at shared nodes.
class GridCoverage {
  public:
    GridCoverage(int a_size, const std::vector<std::vector<Pt3d>> &a_arcs)
        : m_coverage(feNewFeatureCoverage(nullptr, false, nullptr, false, "grid", -1)) {
        std::vector<fpointrec *> nodes(static_cast<size_t>((a_size + 1) * (a_size + 1)));
        auto nodeAt = [&](const Pt3d &a_at) {
            fpointrec *&node = nodes[static_cast<size_t>(a_at.x * (a_size + 1) + a_at.y)];
            if (!node)
                feNewFeaturePoint(m_coverage, node, 'n', &a_at);
            return node;
        };
        for (const std::vector<Pt3d> &points : a_arcs) {
            farcrec *arc = nullptr;
            feNewFeatureArc(m_coverage, arc);
            arc->node[0] = nodeAt(points.front());
            arc->node[1] = nodeAt(points.back());
            fpointptrrec *previous = nullptr;
            for (size_t i = 1; i + 1 < points.size(); ++i) {
                fpointrec *vertex = nullptr;
                feNewFeaturePoint(m_coverage, vertex, 'v', &points[i]);
                auto *entry = new fpointptrrec{vertex, nullptr, previous};
                (previous ? previous->next : arc->points) = entry;
                previous = entry;
            }
            feLinkArcToNodes(arc);
        }
    }
    ~GridCoverage() { feDeleteCoverage(m_coverage, nullptr); }
    GridCoverage(const GridCoverage &) = delete;
    GridCoverage &operator=(const GridCoverage &) = delete;

    zyl::coveragerec *get() const { return m_coverage; }

  private:
    zyl::coveragerec *m_coverage;
};

int BuildPolygons(const GridCoverage &a_coverage) {
    feBuildPolysFromSelectedArcs(true, a_coverage.get());
    return a_coverage.get()->polylist.numfpolys - 1;
}

class GeosLines {
  public:
    explicit GeosLines(const std::vector<std::vector<Pt3d>> &a_arcs) : m_context(GEOS_init_r()) {
        for (const std::vector<Pt3d> &arc : a_arcs) {
            GEOSCoordSequence *sequence =
                GEOSCoordSeq_create_r(m_context, static_cast<unsigned>(arc.size()), 2);
            for (size_t i = 0; i < arc.size(); ++i)
                GEOSCoordSeq_setXY_r(m_context, sequence, static_cast<unsigned>(i), arc[i].x,
                                     arc[i].y);
            m_lines.push_back(GEOSGeom_createLineString_r(m_context, sequence));
        }
    }
    ~GeosLines() {
        for (GEOSGeometry *line : m_lines)
            GEOSGeom_destroy_r(m_context, line);
        GEOS_finish_r(m_context);
    }
    GeosLines(const GeosLines &) = delete;
    GeosLines &operator=(const GeosLines &) = delete;

    int Polygonize() const {
        GEOSGeometry *polygons =
            GEOSPolygonize_r(m_context, m_lines.data(), static_cast<unsigned>(m_lines.size()));
        const int count = GEOSGetNumGeometries_r(m_context, polygons);
        GEOSGeom_destroy_r(m_context, polygons);
        return count;
    }

  private:
    GEOSContextHandle_t m_context;
    std::vector<GEOSGeometry *> m_lines;
};

void Yvd(benchmark::State &a_state, int a_vertices) {
    const int size = GridSize();
    const std::vector<std::vector<Pt3d>> arcs = GridArcs(size, a_vertices);
    // The coverage is made and released outside the timing; the peer's
    // line strings, too, are made once.
    for (auto _ : a_state) {
        a_state.PauseTiming();
        auto coverage = std::make_unique<GridCoverage>(size, arcs);
        a_state.ResumeTiming();
        benchmark::DoNotOptimize(BuildPolygons(*coverage));
        a_state.PauseTiming();
        coverage.reset();
        a_state.ResumeTiming();
    }
    a_state.SetItemsProcessed(a_state.iterations() * static_cast<long>(arcs.size()));
}

void Peer(benchmark::State &a_state, int a_vertices) {
    const int size = GridSize();
    const std::vector<std::vector<Pt3d>> arcs = GridArcs(size, a_vertices);
    const GeosLines lines(arcs);
    const int ours = BuildPolygons(GridCoverage(size, arcs)), theirs = lines.Polygonize();
    if (ours != theirs || ours != size * size) {
        std::fprintf(stderr, "GEOS disagrees: %d against %d polygons\n", theirs, ours);
        std::abort();
    }
    for (auto _ : a_state)
        benchmark::DoNotOptimize(lines.Polygonize());
    a_state.SetItemsProcessed(a_state.iterations() * static_cast<long>(arcs.size()));
}

} // namespace

BENCHMARK_CAPTURE(Yvd, straight, 0)->Name("PolygonBuild/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, straight, 0)->Name("PolygonBuild/peer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Yvd, vertices, 20)
    ->Name("PolygonBuildVertices/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, vertices, 20)
    ->Name("PolygonBuildVertices/peer")
    ->Unit(benchmark::kMillisecond);

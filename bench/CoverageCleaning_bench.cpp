// Splitting and snapping the arcs and points of a coverage, each against a
// peer on the same data:
// - splitting 5,000 short random segments, and a grid of 100 horizontal by
//   100 vertical lines, where they cross (feIntersectArcs); peer GEOSNode_r
//   on the same lines;
// - snapping 100,000 nodes of which a tenth stand on earlier ones
//   (feSnapNodes); peer a plain std::unordered_map grid pass that finds each
//   point's earlier partner.
#include "support/BenchSize.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/ArcIntersection.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureCleaning.h"
#include "shared/feature/coveragerec.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

using Segment = std::vector<Pt3d>;

// The classic 15-bit generator, so the data are the same in every run.
double Uniform(unsigned &a_seed) {
    a_seed = a_seed * 214013u + 2531011u;
    return static_cast<double>((a_seed >> 16) & 0x7fff) / 32767.0;
}

std::vector<Segment> RandomSegments(size_t a_count) {
    std::vector<Segment> lines;
    unsigned seed = 7;
    for (size_t i = 0; i < a_count; ++i) {
        const double x = 1000 * Uniform(seed), y = 1000 * Uniform(seed);
        const double angle = 2 * M_PI * Uniform(seed), length = 5 + 25 * Uniform(seed);
        lines.push_back(
            {{x, y, 0}, {x + length * std::cos(angle), y + length * std::sin(angle), 0}});
    }
    return lines;
}

std::vector<Segment> LineGrid(size_t a_k) {
    std::vector<Segment> lines;
    const double end = static_cast<double>(a_k) + 1;
    for (size_t i = 1; i <= a_k; ++i) {
        const double at = static_cast<double>(i);
        lines.push_back({{0, at, 0}, {end, at, 0}});
        lines.push_back({{at, 0, 0}, {at, end, 0}});
    }
    return lines;
}

std::vector<Pt3d> PointsWithCoincident(size_t a_count) {
    std::vector<Pt3d> points;
    unsigned seed = 11;
    for (size_t i = 0; i < a_count; ++i) {
        if (i % 10 == 9)
            points.push_back(points[static_cast<size_t>(Uniform(seed) * (i - 1))]);
        else
            points.push_back({10000 * Uniform(seed) + 1e-3 * Uniform(seed),
                              10000 * Uniform(seed) + 1e-3 * Uniform(seed), 0});
    }
    return points;
}

zyl::coveragerec *CoverageOfLines(const std::vector<Segment> &a_lines) {
    zyl::coveragerec *coverage = feNewFeatureCoverage(nullptr, false, nullptr, false, "bench", -1);
    for (const Segment &line : a_lines)
        feNewArcFromPointVector(coverage, line);
    return coverage;
}

void SplitYvd(benchmark::State &a_state, bool a_grid) {
    const std::vector<Segment> lines = a_grid ? LineGrid(yvd_bench::BenchSize(100000, 5000) / 1000)
                                              : RandomSegments(yvd_bench::BenchSize(5000));
    for (auto _ : a_state) {
        a_state.PauseTiming();
        zyl::coveragerec *coverage = CoverageOfLines(lines);
        a_state.ResumeTiming();
        benchmark::DoNotOptimize(feIntersectArcs(coverage, 1e-6));
        a_state.PauseTiming();
        feDeleteCoverage(coverage, nullptr);
        a_state.ResumeTiming();
    }
}

void SplitPeer(benchmark::State &a_state, bool a_grid) {
    const std::vector<Segment> lines = a_grid ? LineGrid(yvd_bench::BenchSize(100000, 5000) / 1000)
                                              : RandomSegments(yvd_bench::BenchSize(5000));
    GEOSContextHandle_t context = GEOS_init_r();
    for (auto _ : a_state) {
        a_state.PauseTiming();
        std::vector<GEOSGeometry *> parts;
        for (const Segment &line : lines) {
            GEOSCoordSequence *sequence = GEOSCoordSeq_create_r(context, 2, 2);
            for (unsigned k = 0; k < 2; ++k)
                GEOSCoordSeq_setXY_r(context, sequence, k, line[k].x, line[k].y);
            parts.push_back(GEOSGeom_createLineString_r(context, sequence));
        }
        GEOSGeometry *all = GEOSGeom_createCollection_r(context, GEOS_MULTILINESTRING, parts.data(),
                                                        static_cast<unsigned>(parts.size()));
        a_state.ResumeTiming();
        GEOSGeometry *noded = GEOSNode_r(context, all);
        benchmark::DoNotOptimize(noded);
        a_state.PauseTiming();
        GEOSGeom_destroy_r(context, noded);
        GEOSGeom_destroy_r(context, all);
        a_state.ResumeTiming();
    }
    GEOS_finish_r(context);
}

void SnapYvd(benchmark::State &a_state) {
    const std::vector<Pt3d> points = PointsWithCoincident(yvd_bench::BenchSize(100000));
    for (auto _ : a_state) {
        a_state.PauseTiming();
        zyl::coveragerec *coverage =
            feNewFeatureCoverage(nullptr, false, nullptr, false, "bench", -1);
        for (const Pt3d &p : points) {
            fpointrec *node = nullptr;
            feNewFeaturePoint(coverage, node, 'n', &p);
        }
        a_state.ResumeTiming();
        benchmark::DoNotOptimize(feSnapNodes(1e-4, coverage));
        a_state.PauseTiming();
        feDeleteCoverage(coverage, nullptr);
        a_state.ResumeTiming();
    }
}

// Each point against the points already in its cell and the cells around.
void SnapPeer(benchmark::State &a_state) {
    const std::vector<Pt3d> points = PointsWithCoincident(yvd_bench::BenchSize(100000));
    const double tol = 1e-4;
    for (auto _ : a_state) {
        std::unordered_map<std::uint64_t, std::vector<size_t>> cells;
        size_t merged = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto cx = static_cast<std::int64_t>(std::floor(points[i].x / tol));
            const auto cy = static_cast<std::int64_t>(std::floor(points[i].y / tol));
            bool found = false;
            for (std::int64_t dx = -1; dx <= 1 && !found; ++dx) {
                for (std::int64_t dy = -1; dy <= 1 && !found; ++dy) {
                    const auto cell = cells.find(
                        static_cast<std::uint64_t>(((cx + dx) << 32) ^ ((cy + dy) & 0xffffffff)));
                    if (cell == cells.end())
                        continue;
                    for (size_t j : cell->second)
                        found |= std::fabs(points[j].x - points[i].x) < tol &&
                                 std::fabs(points[j].y - points[i].y) < tol;
                }
            }
            if (found)
                ++merged;
            else
                cells[static_cast<std::uint64_t>((cx << 32) ^ (cy & 0xffffffff))].push_back(i);
        }
        benchmark::DoNotOptimize(merged);
    }
}

} // namespace

BENCHMARK_CAPTURE(SplitYvd, random, false)
    ->Name("SplitRandomSegments/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SplitPeer, random, false)
    ->Name("SplitRandomSegments/peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SplitYvd, grid, true)->Name("SplitLineGrid/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SplitPeer, grid, true)->Name("SplitLineGrid/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(SnapYvd)->Name("SnapNodes/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(SnapPeer)->Name("SnapNodes/peer")->Unit(benchmark::kMillisecond);

// The convex hull of a million random points (fixed seed) through our
// monotone chain, against CGAL's convex_hull_2 and against Qhull.
#include "Shared1/geometry/convex_hull.h"
#include "support/BenchSize.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/convex_hull_2.h>
#include <benchmark/benchmark.h>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include <cstdio>
#include <random>
#include <vector>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

// Made once per process and shared by every benchmark.
const std::vector<Pt3d> &Points() {
    static const std::vector<Pt3d> points = [] {
        std::mt19937_64 random(20261217);
        std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
        std::vector<Pt3d> made(yvd_bench::BenchSize(1000000));
        for (Pt3d &point : made)
            point = Pt3d(coordinate(random), coordinate(random), coordinate(random));
        return made;
    }();
    return points;
}

void Yvd(benchmark::State &state) {
    const std::vector<Pt3d> &points = Points();
    std::vector<Pt3d> hull;
    for (auto _ : state) {
        zyl::gmConvexHull(points, hull, false);
        benchmark::DoNotOptimize(hull.data());
    }
    state.counters["hull"] = static_cast<double>(hull.size());
}

void PeerCgal(benchmark::State &state) {
    std::vector<Kernel::Point_2> points;
    for (const Pt3d &point : Points())
        points.emplace_back(point.x, point.y);
    std::vector<Kernel::Point_2> hull;
    for (auto _ : state) {
        hull.clear();
        CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(hull));
        benchmark::DoNotOptimize(hull.data());
    }
    state.counters["hull"] = static_cast<double>(hull.size());
}

void PeerQhull(benchmark::State &state) {
    std::vector<coordT> coordinates;
    for (const Pt3d &point : Points()) {
        coordinates.push_back(point.x);
        coordinates.push_back(point.y);
    }
    char options[] = "qhull";
    int vertexCount = 0;
    for (auto _ : state) {
        qhT qhull;
        qh_zero(&qhull, stderr);
        const int failed = qh_new_qhull(&qhull, 2, static_cast<int>(coordinates.size() / 2),
                                        coordinates.data(), False, options, nullptr, stderr);
        if (failed)
            state.SkipWithError("qhull failed");
        vertexCount = qhull.num_vertices;
        qh_freeqhull(&qhull, !qh_ALL);
        int currentLong = 0, totalLong = 0;
        qh_memfreeshort(&qhull, &currentLong, &totalLong);
    }
    state.counters["hull"] = vertexCount;
}

} // namespace

BENCHMARK(Yvd)->Name("ConvexHull/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(PeerCgal)->Name("ConvexHull/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(Yvd)->Name("ConvexHullQhull/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(PeerQhull)->Name("ConvexHullQhull/peer")->Unit(benchmark::kMillisecond);

// A TIN made from every cell of a 2000 x 2000 DEM: one vertex per active
// cell, then triangulated as the DEM->TIN command does, against CGAL's
// Delaunay triangulation of the cell centres (range insertion).
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemToTin.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "support/BenchSize.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using DemTinKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using DemTinDelaunay = CGAL::Delaunay_triangulation_2<DemTinKernel>;

constexpr double kDemTinCell = 10.0;

std::int32_t DemTinSide() {
    return static_cast<std::int32_t>(std::lround(std::sqrt(yvd_bench::BenchSize(4000000))));
}

// Rolling terrain with a little noise, so no two neighbours are equal.
std::shared_ptr<zyl::dem::demrecord> DemTinTerrain() {
    const std::int32_t side = DemTinSide();
    const double extent = (side - 1) * kDemTinCell;
    auto dem = std::make_shared<zyl::dem::demrecord>(side, side, extent, 0.0, extent, 0.0,
                                                     kDemTinCell, kDemTinCell, "bench", false);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> noise(0.0f, 0.1f);
    for (std::int32_t c = 0; c < side; ++c)
        for (std::int32_t r = 0; r < side; ++r)
            dem->cells[c][r].SetElevation(
                static_cast<float>(100.0 + 20.0 * std::sin(c * 0.01) * std::cos(r * 0.013)) +
                noise(random));
    return dem;
}

void DemToTinYvd(benchmark::State &state) {
    zyl::dem::SetActiveDem(zyl::dem::AddDem(DemTinTerrain(), false));
    for (auto _ : state) {
        const DemToTinResult result = dmDemToTin();
        const bool triangulated = tnRetriangulate(result.tin, false);
        benchmark::DoNotOptimize(triangulated);
        state.PauseTiming();
        tnDeleteAllTins(tnTinList());
        state.ResumeTiming();
    }
    zyl::dem::DeleteAllDems();
}

void DemToTinPeer(benchmark::State &state) {
    const std::int32_t side = DemTinSide();
    for (auto _ : state) {
        std::vector<DemTinKernel::Point_2> centres;
        centres.reserve(static_cast<std::size_t>(side) * side);
        for (std::int32_t c = 0; c < side; ++c)
            for (std::int32_t r = 0; r < side; ++r)
                centres.emplace_back(c * kDemTinCell, r * kDemTinCell);
        DemTinDelaunay delaunay(centres.begin(), centres.end());
        benchmark::DoNotOptimize(delaunay.number_of_faces());
    }
}

} // namespace

BENCHMARK(DemToTinYvd)->Name("DemToTin/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(DemToTinPeer)->Name("DemToTin/peer")->Unit(benchmark::kMillisecond);

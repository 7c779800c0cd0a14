// DEM elevations onto a 2-D grid: a generated DEM of 10000 x 10000 cells
// sampled bilinearly at the cell centres of a 2000 x 2000 grid over the same
// area, as a new grid dataset, against GDAL's warper with bilinear
// resampling onto a raster whose cells have the same centres.
#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdGridCreation.h"
#include "source/terrain/grid2d/fdGridElevations.h"
#include "source/terrain/grid2d/fdGridParams.h"
#include "support/BenchSize.h"
#include "support/GdalWarpPeer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

struct ElevationData {
    int demSide = 0;
    int gridSide = 0;
    std::vector<float> elevations; // rows from the north
};

double TerrainAt(double x, double y) { return std::sin(x / 40.0) * 30 + std::cos(y / 25.0) * 20; }

const ElevationData &TheElevationData() {
    static const ElevationData data = [] {
        ElevationData d;
        d.demSide = static_cast<int>(yvd_bench::BenchSize(10000));
        d.gridSide = static_cast<int>(yvd_bench::BenchSize(2000));
        d.elevations.resize(static_cast<std::size_t>(d.demSide) * d.demSide);
        for (int row = 0; row < d.demSide; ++row)
            for (int col = 0; col < d.demSide; ++col)
                d.elevations[static_cast<std::size_t>(row) * d.demSide + col] =
                    static_cast<float>(TerrainAt(col + 0.5, d.demSide - row - 0.5));
        return d;
    }();
    return data;
}

void Yvd(benchmark::State &state) {
    const ElevationData &data = TheElevationData();
    const int side = data.demSide;
    // Unit cells over 0 ... side: centres from 0.5.
    auto dem = std::make_shared<zyl::dem::demrecord>(side, side, side - 0.5, 0.5, side - 0.5, 0.5,
                                                     1.0, 1.0, "bench", false);
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col)
            dem->cells[col][side - 1 - row].SetElevation(
                data.elevations[static_cast<std::size_t>(row) * side + col]);
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem, false));
    fdgridparams params;
    params.xEnd = params.yEnd = side;
    params.numCellsX = params.numCellsY = data.gridSide;
    auto grid = fdCreateGrid(params, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(fdInterpolateDemElevations(grid.get(), false));
    grid.reset();
    zyl::dem::DeleteAllDems();
}

void Peer(benchmark::State &state) {
    const auto &data = TheElevationData();
    yvd_bench::RunGdalWarpPeer(state, data.elevations, data.demSide, data.gridSide, 0,
                               static_cast<double>(data.demSide) / data.gridSide, GRA_Bilinear);
}

} // namespace

BENCHMARK(Yvd)->Name("GridElevations/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("GridElevations/peer")->Iterations(1)->Unit(benchmark::kMillisecond);

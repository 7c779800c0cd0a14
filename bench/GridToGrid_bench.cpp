// One 2-D grid onto another: a 2000 x 2000 grid with a scalar dataset mapped
// onto a 1000 x 1000 grid offset by a quarter of a source cell, each target
// cell averaging the source cells it overlaps, against GDAL's warper with
// average resampling onto a raster of the same cells.
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridCreation.h"
#include "source/terrain/grid2d/fdGridMapper.h"
#include "source/terrain/grid2d/fdGridParams.h"
#include "support/BenchSize.h"
#include "support/GdalWarpPeer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

struct MappingData {
    int sourceSide = 0;
    int targetSide = 0;
    std::vector<float> values; // rows from the north, as the grid numbers its cells
};

const MappingData &TheMappingData() {
    static const MappingData data = [] {
        MappingData d;
        d.sourceSide = static_cast<int>(yvd_bench::BenchSize(2000));
        d.targetSide = d.sourceSide / 2;
        for (int row = 0; row < d.sourceSide; ++row)
            for (int col = 0; col < d.sourceSide; ++col)
                d.values.push_back(
                    static_cast<float>(std::sin(col / 40.0) * 30 + std::cos(row / 25.0) * 20));
        return d;
    }();
    return data;
}

// The target's cells are twice the source's, offset by a quarter cell.
constexpr double kTargetOffset = 0.25;

void Yvd(benchmark::State &state) {
    const MappingData &data = TheMappingData();
    fdgridparams params;
    params.xEnd = params.yEnd = data.sourceSide;
    params.numCellsX = params.numCellsY = data.sourceSide;
    auto source = fdCreateGrid(params, {});
    const int count = data.sourceSide * data.sourceSide;
    fnNewFunctionToScalarList(&source->scalarlist, 6, "values", data.values.data(), count, count,
                              -50, 50, nullptr, source->treeitem, 109);
    params.xBegin = params.yBegin = kTargetOffset;
    params.xEnd = params.yEnd = data.sourceSide + kTargetOffset;
    params.numCellsX = params.numCellsY = data.targetSide;
    auto target = fdCreateGrid(params, {});
    for (auto _ : state) {
        fdgridmapper mapper;
        fdNewGridMapper(mapper, source.get(), target.get());
        fdMapGridToGrid(mapper);
        benchmark::DoNotOptimize(mapper.sourceCells.data());
    }
}

void Peer(benchmark::State &state) {
    const auto &data = TheMappingData();
    yvd_bench::RunGdalWarpPeer(state, data.values, data.sourceSide, data.targetSide, kTargetOffset,
                               2, GRA_Average);
}

} // namespace

BENCHMARK(Yvd)->Name("GridToGrid/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("GridToGrid/peer")->Iterations(1)->Unit(benchmark::kMillisecond);

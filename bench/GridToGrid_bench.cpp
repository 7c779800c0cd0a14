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

#include <benchmark/benchmark.h>
#include <gdal.h>
#include <gdalwarper.h>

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
    const MappingData &data = TheMappingData();
    GDALAllRegister();
    GDALDriverH memory = GDALGetDriverByName("MEM");
    const int side = data.sourceSide;
    GDALDatasetH source = GDALCreate(memory, "", side, side, 1, GDT_Float32, nullptr);
    double sourceTransform[6] = {0, 1, 0, static_cast<double>(side), 0, -1};
    GDALSetGeoTransform(source, sourceTransform);
    CPLErr status =
        GDALRasterIO(GDALGetRasterBand(source, 1), GF_Write, 0, 0, side, side,
                     const_cast<float *>(data.values.data()), side, side, GDT_Float32, 0, 0);
    for (auto _ : state) {
        GDALDatasetH target =
            GDALCreate(memory, "", data.targetSide, data.targetSide, 1, GDT_Float32, nullptr);
        double targetTransform[6] = {kTargetOffset, 2, 0, side + kTargetOffset, 0, -2};
        GDALSetGeoTransform(target, targetTransform);
        status = GDALReprojectImage(source, nullptr, target, nullptr, GRA_Average, 0.0, 0.0,
                                    nullptr, nullptr, nullptr);
        GDALClose(target);
    }
    if (status != CE_None)
        state.SkipWithError("GDAL failed");
    GDALClose(source);
}

} // namespace

BENCHMARK(Yvd)->Name("GridToGrid/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("GridToGrid/peer")->Iterations(1)->Unit(benchmark::kMillisecond);

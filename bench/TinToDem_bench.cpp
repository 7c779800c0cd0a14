// A million random points triangulated and sampled onto a 4000 x 4000 DEM by
// the triangles' planes, against GDAL's linear gridding of the same points
// onto the same cell centres (which triangulates them too). Both on one
// thread.
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/TinToDem.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <cpl_conv.h>
#include <gdal_alg.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

struct TinToDemData {
    std::vector<double> x, y, z;
    double extent = 10000;
    int side = 0;
};

const TinToDemData &TheTinToDemData() {
    static const TinToDemData data = [] {
        TinToDemData d;
        const std::size_t n = yvd_bench::BenchSize(1000000);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> coordinate(0.0, d.extent);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = coordinate(random), y = coordinate(random);
            d.x.push_back(x);
            d.y.push_back(y);
            d.z.push_back(std::sin(x / 400.0) * 30 + std::cos(y / 250.0) * 20);
        }
        d.side = static_cast<int>(std::sqrt(static_cast<double>(yvd_bench::BenchSize(16000000))));
        return d;
    }();
    return data;
}

void Yvd(benchmark::State &state) {
    const TinToDemData &data = TheTinToDemData();
    const double cell = data.extent / data.side;
    for (auto _ : state) {
        tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        for (std::size_t i = 0; i < data.x.size(); ++i) {
            vertexrec *v = nullptr;
            vrNewVertex(tin->vertices, v, tin, false, nullptr);
            v->x = data.x[i];
            v->y = data.y[i];
            v->z = data.z[i];
        }
        tnRetriangulate(tin, false);
        dmConvertTinToDem(0, 0, cell, cell, data.side, data.side, kTinToDemLinear);
        benchmark::DoNotOptimize(zyl::dem::GetActiveDem().get());
        state.PauseTiming();
        zyl::dem::DeleteAllDems();
        tnDeleteAllTins(tnTinList());
        state.ResumeTiming();
    }
}

void Peer(benchmark::State &state) {
    const TinToDemData &data = TheTinToDemData();
    CPLSetConfigOption("GDAL_NUM_THREADS", "1");
    GDALGridLinearOptions options{};
    options.nSizeOfStructure = sizeof(options);
    options.dfRadius = 0;
    options.dfNoDataValue = -9999;
    std::vector<float> values(static_cast<std::size_t>(data.side) * data.side);
    for (auto _ : state) {
        GDALGridCreate(GGA_Linear, &options, static_cast<GUInt32>(data.x.size()), data.x.data(),
                       data.y.data(), data.z.data(), 0.0, data.extent, 0.0, data.extent, data.side,
                       data.side, GDT_Float32, values.data(), nullptr, nullptr);
        benchmark::DoNotOptimize(values.data());
    }
    CPLSetConfigOption("GDAL_NUM_THREADS", nullptr);
}

} // namespace

BENCHMARK(Yvd)->Name("TinToDem/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("TinToDem/peer")->Iterations(1)->Unit(benchmark::kMillisecond);

// Line contours of a generated 2000 x 2000 DEM at step 1 with 20 fixed
// levels, construction only: ours cuts two triangles per cell into a
// contour list, GDAL's contour generator traces the MEM band into a Memory
// layer with the same levels. Both report their segment counts: two
// triangles per cell cut more segments than GDAL's cell-centre squares.
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourConstruction.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/demrecord.h"
#include "support/BenchSize.h"
#include "support/GdalContourPeer.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kContourLevels = 20;

struct ContourData {
    int side = 0;
    // Rows from the south, as the DEM numbers them.
    std::vector<float> elevations;
    std::vector<double> levels;
};

const ContourData &TheContourData() {
    static const ContourData data = [] {
        ContourData d;
        d.side = static_cast<int>(yvd_bench::BenchSize(2000));
        d.elevations.resize(std::size_t(d.side) * std::size_t(d.side));
        for (int row = 0; row < d.side; ++row)
            for (int col = 0; col < d.side; ++col)
                d.elevations[std::size_t(row) * std::size_t(d.side) + std::size_t(col)] =
                    float(50 + std::sin(col / 60.0) * 25 + std::cos(row / 45.0) * 20 +
                          std::sin((col + row) / 17.0) * 4);
        // Between 1 and 99, off the values' own grid of steps.
        for (int k = 0; k < kContourLevels; ++k)
            d.levels.push_back(3.3 + 4.7 * k);
        return d;
    }();
    return data;
}

void Yvd(benchmark::State &state) {
    const ContourData &data = TheContourData();
    zyl::dem::demrecord dem(data.side, data.side, data.side - 1, 0, data.side - 1, 0, 1, 1, "bench",
                            false);
    for (int row = 0; row < data.side; ++row)
        for (int col = 0; col < data.side; ++col)
            dem.cells[col][row].SetElevation(
                data.elevations[std::size_t(row) * std::size_t(data.side) + std::size_t(col)]);
    dmDisplayStep() = 1;
    cnContourOptions &options = *cnGetCurrentContourOptions();
    options.intervaltype = 2;
    options.values = data.levels;
    options.contourlabelopts.labelatt.on = false;
    std::size_t segments = 0;
    for (auto _ : state) {
        if (!cnCreateContourList(dem.contours)) {
            state.SkipWithError("no contour list");
            return;
        }
        cnContourTolerance = (data.levels.back() - data.levels.front()) / 1e9;
        bool abort = false;
        cnContourDem(dem, abort);
        segments = 0;
        for (const ContourListRec::Value &value : dem.contours->values)
            for (const ContourListRec::Loop &loop : value.looplist)
                segments += loop.segments.size();
    }
    state.counters["segments"] = double(segments);
}

void Peer(benchmark::State &state) {
    const ContourData &data = TheContourData();
    GDALAllRegister();
    GDALDriver *raster = GetGDALDriverManager()->GetDriverByName("MEM");
    std::unique_ptr<GDALDataset> grid(
        raster->Create("", data.side, data.side, 1, GDT_Float32, nullptr));
    double transform[6] = {-0.5, 1, 0, data.side - 0.5, 0, -1};
    grid->SetGeoTransform(transform);
    GDALRasterBand *band = grid->GetRasterBand(1);
    // GDAL's rows run from the north.
    for (int row = 0; row < data.side; ++row) {
        std::vector<float> line(data.elevations.begin() + std::ptrdiff_t(row) * data.side,
                                data.elevations.begin() + std::ptrdiff_t(row + 1) * data.side);
        if (band->RasterIO(GF_Write, 0, data.side - 1 - row, data.side, 1, line.data(), data.side,
                           1, GDT_Float32, 0, 0) != CE_None) {
            state.SkipWithError("raster write failed");
            return;
        }
    }
    yvd_bench::RunGdalContourPeer(state, band, data.levels);
}

} // namespace

BENCHMARK(Yvd)->Name("Contours/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("Contours/peer")->Iterations(1)->Unit(benchmark::kMillisecond);

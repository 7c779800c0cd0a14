#pragma once
// GDAL's warper as the peer of the 2-D grid benchmarks: a north-up raster of
// unit cells from (0, 0), given row by row from the north, warped each
// iteration onto a new north-up raster of square cells.
#include <benchmark/benchmark.h>
#include <gdal.h>
#include <gdalwarper.h>

#include <vector>

namespace yvd_bench {

inline void RunGdalWarpPeer(benchmark::State &state, const std::vector<float> &values, int side,
                            int targetSide, double targetOrigin, double targetCell,
                            GDALResampleAlg resampling) {
    GDALAllRegister();
    GDALDriverH memory = GDALGetDriverByName("MEM");
    GDALDatasetH source = GDALCreate(memory, "", side, side, 1, GDT_Float32, nullptr);
    double sourceTransform[6] = {0, 1, 0, static_cast<double>(side), 0, -1};
    GDALSetGeoTransform(source, sourceTransform);
    CPLErr status = GDALRasterIO(GDALGetRasterBand(source, 1), GF_Write, 0, 0, side, side,
                                 const_cast<float *>(values.data()), side, side, GDT_Float32, 0, 0);
    for (auto _ : state) {
        GDALDatasetH target =
            GDALCreate(memory, "", targetSide, targetSide, 1, GDT_Float32, nullptr);
        double targetTransform[6] = {targetOrigin,        targetCell, 0,
                                     side + targetOrigin, 0,          -targetCell};
        GDALSetGeoTransform(target, targetTransform);
        status = GDALReprojectImage(source, nullptr, target, nullptr, resampling, 0.0, 0.0, nullptr,
                                    nullptr, nullptr);
        GDALClose(target);
    }
    if (status != CE_None)
        state.SkipWithError("GDAL failed");
    GDALClose(source);
}

} // namespace yvd_bench

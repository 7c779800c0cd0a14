// A generated 5000 x 5000 DEM from UTM zone 12 to geographic coordinates,
// against GDAL's warper with nearest-neighbour resampling onto the same
// lattice of cell centres, with one thread and with all.
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/reproject/ReprojectDem.h"
#include "source/terrain/reproject/ReprojectLattice.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <gdal.h>
#include <gdal_utils.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kDemSpacing = 30, kDemEast = 400000, kDemNorth = 4000000;

zyl::LaCoordinateSystem DemSystem(const GmProjection &a_record) {
    zyl::LaCoordinateSystem system;
    system.SetProjection(a_record);
    return system;
}

const zyl::LaCoordinateSystem &UtmSystem() {
    static const zyl::LaCoordinateSystem system = DemSystem(
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 12}}));
    return system;
}

const zyl::LaCoordinateSystem &GeographicSystem() {
    static const zyl::LaCoordinateSystem system =
        DemSystem(GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, GM_PRJ_UNIT_ARC_DEGREES));
    return system;
}

// Rolling hills, all cells active.
const std::shared_ptr<zyl::dem::demrecord> &TheSourceDem() {
    static const std::shared_ptr<zyl::dem::demrecord> dem = [] {
        const int side = static_cast<int>(yvd_bench::BenchSize(5000));
        auto made = std::make_shared<zyl::dem::demrecord>(
            side, side, kDemEast + (side - 1) * kDemSpacing, kDemEast,
            kDemNorth + (side - 1) * kDemSpacing, kDemNorth, kDemSpacing, kDemSpacing, "bench",
            false);
        for (int col = 0; col < side; ++col)
            for (int row = 0; row < side; ++row)
                made->cells[col][row].SetElevation(
                    static_cast<float>(std::sin(col / 40.0) * 30 + std::cos(row / 25.0) * 20));
        return made;
    }();
    return dem;
}

void Yvd(benchmark::State &state) {
    const auto &source = TheSourceDem();
    for (auto _ : state) {
        zyl::dem::AddDem(source, false);
        std::shared_ptr<zyl::dem::demrecord> converted;
        ReprojectDem(converted, UtmSystem(), GeographicSystem(), source);
        benchmark::DoNotOptimize(converted.get());
        zyl::dem::DeleteAllDems();
    }
}

void Peer(benchmark::State &state, const char *a_threads) {
    const zyl::dem::demrecord &dem = *TheSourceDem();
    const GridLattice lattice{dem.GetXMin(), dem.GetXMax(), dem.GetYMin(), dem.GetYMax(),
                              dem.GetDx(),   dem.GetDy(),   dem.NumCols(), dem.NumRows()};
    GridLattice target;
    if (!ReprojectLatticeCorners(lattice, 1, 0, UtmSystem(), GeographicSystem(), target)) {
        state.SkipWithError("corners");
        return;
    }
    GDALAllRegister();
    const int side = dem.NumCols();
    GDALDatasetH source =
        GDALCreate(GDALGetDriverByName("MEM"), "", side, side, 1, GDT_Float32, nullptr);
    double transform[6] = {dem.GetXMin() - kDemSpacing / 2, kDemSpacing, 0,
                           dem.GetYMax() + kDemSpacing / 2, 0,           -kDemSpacing};
    GDALSetGeoTransform(source, transform);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRSetFromUserInput(srs, "EPSG:32612");
    GDALSetSpatialRef(source, srs);
    OSRDestroySpatialReference(srs);
    std::vector<float> cells(static_cast<std::size_t>(side) * side);
    for (int col = 0; col < side; ++col)
        for (int row = 0; row < side; ++row)
            cells[static_cast<std::size_t>(side - 1 - row) * side + col] =
                dem.cells[col][row].elevation;
    CPLErr status = GDALRasterIO(GDALGetRasterBand(source, 1), GF_Write, 0, 0, side, side,
                                 cells.data(), side, side, GDT_Float32, 0, 0);

    const auto text = [](double a_value) { return std::to_string(a_value); };
    std::vector<std::string> arguments = {"-of",
                                          "MEM",
                                          "-r",
                                          "near",
                                          "-t_srs",
                                          "EPSG:4326",
                                          "-wo",
                                          std::string("NUM_THREADS=") + a_threads,
                                          "-multi",
                                          "-te",
                                          text(target.xMin - target.dx / 2),
                                          text(target.yMin - target.dy / 2),
                                          text(target.xMax + target.dx / 2),
                                          text(target.yMax + target.dy / 2),
                                          "-ts",
                                          std::to_string(target.numCols),
                                          std::to_string(target.numRows)};
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    GDALWarpAppOptions *options = GDALWarpAppOptionsNew(argv.data(), nullptr);
    for (auto _ : state) {
        GDALDatasetH warped = GDALWarp("", nullptr, 1, &source, options, nullptr);
        if (!warped)
            status = CE_Failure;
        else
            GDALClose(warped);
    }
    GDALWarpAppOptionsFree(options);
    GDALClose(source);
    if (status != CE_None)
        state.SkipWithError("GDAL failed");
}

} // namespace

// Ours runs once for each pairing, so that each peer gets its ratio.
BENCHMARK(Yvd)->Name("ReprojectDem/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, one_thread, "1")
    ->Name("ReprojectDem/peer")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Yvd)->Name("ReprojectDemAllThreads/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, all_threads, "ALL_CPUS")
    ->Name("ReprojectDemAllThreads/peer")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

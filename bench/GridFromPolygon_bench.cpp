// A 200 x 200 cell grid laid over a 10,000-vertex polygon, every cell that
// touches the polygon active. Peer: GDAL's rasterizer burning the same
// polygon into a raster of the same cells with all touched cells on.
#include "support/BenchSize.h"
#include "zylng/grid/gdCreateGridFromPoly.h"

#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_api.h>
#include <vtkUnstructuredGrid.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Data {
    std::vector<Pt3d> polygon;
    double cellSize = 0;
    int side = 0;
};

const Data &Generated() {
    static const Data data = [] {
        Data d;
        const int vertices = int(yvd_bench::BenchSize(10000));
        d.side = int(std::lround(std::sqrt(double(yvd_bench::BenchSize(200 * 200)))));
        for (int i = 0; i < vertices; ++i) {
            const double angle = 2.0 * M_PI * i / vertices;
            const double r =
                1000.0 * (1.0 + 0.3 * std::sin(9.0 * angle) + 0.05 * std::sin(97.0 * angle));
            d.polygon.emplace_back(5000.0 + r * std::cos(angle), 7000.0 + r * std::sin(angle));
        }
        // Cells so that the wider extent with its half-cell margins holds side
        // cells.
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (const Pt3d &p : d.polygon) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        d.cellSize = std::max(maxX - minX, maxY - minY) / (d.side - 1);
        return d;
    }();
    return data;
}

long CountYvd() {
    const Data &d = Generated();
    const auto grid = zyl::gdCreateGridFromPoly(d.polygon, d.cellSize, d.cellSize, 0, nullptr);
    return long(grid->GetUGrid()->GetNumberOfCells());
}

void Yvd(benchmark::State &a_state) {
    for (auto _ : a_state)
        benchmark::DoNotOptimize(CountYvd());
}

// The raster of the same cells as our grid.
struct RasterFrame {
    int cols = 0, rows = 0;
    std::array<double, 6> transform{};
};

RasterFrame FrameOfOurGrid() {
    const Data &d = Generated();
    const auto grid = zyl::gdCreateGridFromPoly(d.polygon, d.cellSize, d.cellSize, 0, nullptr);
    const auto geom = grid->GetGeometry();
    const std::vector<double> &xs = geom->GetSteps(1);
    const std::vector<double> &ys = geom->GetSteps(2);
    const Pt3d origin = geom->GetOrigin();
    RasterFrame frame;
    frame.cols = int(xs.size()) - 1;
    frame.rows = int(ys.size()) - 1;
    frame.transform = {origin.x + xs.front(), d.cellSize, 0, origin.y + ys.back(), 0, -d.cellSize};
    return frame;
}

// A new raster with the polygon burnt in, all touched cells on; the caller
// closes it.
GDALDatasetH Rasterize(const RasterFrame &a_frame) {
    const Data &d = Generated();
    GDALDatasetH raster = GDALCreate(GDALGetDriverByName("MEM"), "", a_frame.cols, a_frame.rows, 1,
                                     GDT_Byte, nullptr);
    std::array<double, 6> transform = a_frame.transform;
    GDALSetGeoTransform(raster, transform.data());
    OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
    for (const Pt3d &p : d.polygon)
        OGR_G_AddPoint_2D(ring, p.x, p.y);
    OGR_G_AddPoint_2D(ring, d.polygon.front().x, d.polygon.front().y);
    OGRGeometryH polygon = OGR_G_CreateGeometry(wkbPolygon);
    OGR_G_AddGeometryDirectly(polygon, ring);
    int band = 1;
    double burn = 1;
    char *options[] = {const_cast<char *>("ALL_TOUCHED=TRUE"), nullptr};
    GDALRasterizeGeometries(raster, 1, &band, 1, &polygon, nullptr, nullptr, &burn, options,
                            nullptr, nullptr);
    OGR_G_DestroyGeometry(polygon);
    return raster;
}

long CountGdal(const RasterFrame &a_frame) {
    GDALDatasetH raster = Rasterize(a_frame);
    std::vector<unsigned char> cells(size_t(a_frame.rows) * a_frame.cols);
    long count = 0;
    if (GDALRasterIO(GDALGetRasterBand(raster, 1), GF_Read, 0, 0, a_frame.cols, a_frame.rows,
                     cells.data(), a_frame.cols, a_frame.rows, GDT_Byte, 0, 0) == CE_None)
        for (unsigned char c : cells)
            count += c;
    GDALClose(raster);
    return count;
}

// Only the rasterizing is timed: the raster and the geometry are made anew
// each pass, as the grid is.
void Gdal(benchmark::State &a_state) {
    GDALAllRegister();
    const RasterFrame frame = FrameOfOurGrid();
    const long ours = CountYvd(), theirs = CountGdal(frame);
    std::fprintf(stderr, "%d x %d cells; active: ours %ld, GDAL all touched %ld\n", frame.rows,
                 frame.cols, ours, theirs);
    if (std::labs(ours - theirs) > ours / 20 + 4) {
        std::fprintf(stderr, "GDAL disagrees\n");
        std::abort();
    }
    for (auto _ : a_state)
        GDALClose(Rasterize(frame));
}

} // namespace

BENCHMARK(Yvd)->Name("GridFromPolygon/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Gdal)->Name("GridFromPolygon/peer")->Unit(benchmark::kMillisecond);

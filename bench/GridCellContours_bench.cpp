// Line contours of every cell of a generated 2000 x 2000 2-D grid with 20
// fixed levels, tracing only: ours walks the grid's cells (rows in bands on
// the machine's cores) and cuts the eight triangles of each cell's fan into
// the frame's contour list; GDAL's contour generator traces the
// same lattice values (cell centres, corner nodes and edge midpoints, a
// 4001 x 4001 raster) from a MEM band into a Memory layer. Both report
// their segment counts.
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdCellContours.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "support/BenchSize.h"
#include "support/GdalContourPeer.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kGridContourLevels = 20;

// A frame whose lattice holds the generated cell values and the node and
// edge values estimated from them; every cell active, cells 1 by 1.
struct GridContourData {
    std::unique_ptr<fdgridrecord> grid = std::make_unique<fdgridrecord>();
    fdgridframe frame;
    std::vector<double> levels;
};

GridContourData &TheGridContourData() {
    static GridContourData data = [] {
        GridContourData d;
        const int side = static_cast<int>(yvd_bench::BenchSize(2000));
        fdgridframe &frame = d.frame;
        // Every cell active.
        d.grid->fdAllocateRecords(side * side, (side + 1) * (side + 1));
        frame.grid = d.grid.get();
        frame.latticeRows = frame.latticeCols = 2 * side + 1;
        frame.originX = 0;
        frame.originY = side;
        frame.cellWidth = frame.cellHeight = 1;
        frame.halfWidth = frame.halfHeight = 0.5;
        frame.dataLocation = 1;
        const std::size_t size = std::size_t(frame.latticeRows) * std::size_t(frame.latticeCols);
        frame.states.assign(size, 1);
        frame.values.assign(size, 0.0f);
        for (int row = 0; row < side; ++row)
            for (int col = 0; col < side; ++col)
                frame.values[std::size_t(2 * row + 1) * std::size_t(frame.latticeCols) +
                             std::size_t(2 * col + 1)] =
                    float(50 + std::sin(col / 60.0) * 25 + std::cos(row / 45.0) * 20 +
                          std::sin((col + row) / 17.0) * 4);
        fdComputeLatticeValues(&frame);
        frame.elevations = frame.values;
        for (int k = 0; k < kGridContourLevels; ++k)
            d.levels.push_back(3.3 + 4.7 * k);
        return d;
    }();
    return data;
}

void Yvd(benchmark::State &state) {
    GridContourData &data = TheGridContourData();
    fdgridframe &frame = data.frame;
    cnContourOptions &options = *cnGetCurrentContourOptions();
    options.intervaltype = 2;
    options.values = data.levels;
    cnContourTolerance = (data.levels.back() - data.levels.front()) / 1e9;
    std::size_t segments = 0;
    for (auto _ : state) {
        if (!cnCreateContourList(frame.contourList)) {
            state.SkipWithError("no contour list");
            return;
        }
        bool abort = false;
        fdTraceGridContours(&frame, abort);
        segments = 0;
        for (const ContourListRec::Value &value : frame.contourList->values)
            for (const ContourListRec::Loop &loop : value.looplist)
                segments += loop.segments.size();
    }
    state.counters["segments"] = double(segments);
}

void Peer(benchmark::State &state) {
    const fdgridframe &frame = TheGridContourData().frame;
    const std::vector<double> &levels = TheGridContourData().levels;
    GDALAllRegister();
    GDALDriver *raster = GetGDALDriverManager()->GetDriverByName("MEM");
    const int side = frame.latticeCols;
    std::unique_ptr<GDALDataset> grid(raster->Create("", side, side, 1, GDT_Float32, nullptr));
    // Lattice positions half a cell apart, rows from the top as in the frame.
    double transform[6] = {-0.25, 0.5, 0, frame.originY + 0.25, 0, -0.5};
    grid->SetGeoTransform(transform);
    GDALRasterBand *band = grid->GetRasterBand(1);
    if (band->RasterIO(GF_Write, 0, 0, side, side, const_cast<float *>(frame.values.data()), side,
                       side, GDT_Float32, 0, 0) != CE_None) {
        state.SkipWithError("raster write failed");
        return;
    }
    yvd_bench::RunGdalContourPeer(state, band, levels);
}

} // namespace

BENCHMARK(Yvd)->Name("fdTraceCellContours/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("fdTraceCellContours/peer")->Iterations(1)->Unit(benchmark::kMillisecond);

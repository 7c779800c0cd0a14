#pragma once
// The contour benchmarks' peer: GDAL's contour generator tracing a raster
// band at fixed levels into a Memory layer. Only the tracing is timed; the
// segments of the traced lines are counted outside the timing.
#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace yvd_bench {

inline void RunGdalContourPeer(benchmark::State &state, GDALRasterBand *band,
                               const std::vector<double> &levels) {
    GDALDriver *vector = GetGDALDriverManager()->GetDriverByName("Memory");
    std::string fixedLevels = "FIXED_LEVELS=";
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (k)
            fixedLevels += ",";
        fixedLevels += std::to_string(levels[k]);
    }
    std::size_t segments = 0;
    for (auto _ : state) {
        std::unique_ptr<GDALDataset> output(vector->Create("", 0, 0, 0, GDT_Unknown, nullptr));
        OGRLayer *layer = output->CreateLayer("contours", nullptr, wkbLineString, nullptr);
        OGRFieldDefn id("ID", OFTInteger);
        OGRFieldDefn elevation("ELEV", OFTReal);
        layer->CreateField(&id);
        layer->CreateField(&elevation);
        const char *options[] = {fixedLevels.c_str(), "ID_FIELD=0", "ELEV_FIELD=1", nullptr};
        if (GDALContourGenerateEx(band, layer, const_cast<char **>(options), nullptr, nullptr) !=
            CE_None) {
            state.SkipWithError("GDAL contouring failed");
            return;
        }
        state.PauseTiming();
        segments = 0;
        layer->ResetReading();
        for (auto &feature : *layer) {
            const auto *line = feature->GetGeometryRef()->toLineString();
            segments += std::size_t(std::max(line->getNumPoints() - 1, 0));
        }
        state.ResumeTiming();
    }
    state.counters["segments"] = double(segments);
}

} // namespace yvd_bench

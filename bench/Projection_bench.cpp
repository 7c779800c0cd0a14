// Converting a million points from UTM zone 12 (WGS 84) to geographic
// coordinates through the program's conversion object, which reaches PROJ
// through the projection engine façade, against PROJ's proj_trans_generic on
// the same points with the same transformation.
#include "Shared1/latlon/LaLatlon.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <vector>

namespace {

std::vector<Pt3d> UtmPoints() {
    const size_t count = yvd_bench::BenchSize(1000000);
    std::vector<Pt3d> points;
    points.reserve(count);
    unsigned seed = 12345;
    for (size_t i = 0; i < count; ++i) {
        seed = seed * 214013 + 2531011;
        double x = 300000 + ((seed >> 16) & 0x7FFF) * 12.0;
        seed = seed * 214013 + 2531011;
        double y = 3500000 + ((seed >> 16) & 0x7FFF) * 40.0;
        points.emplace_back(x, y, 0);
    }
    return points;
}

void ConvertWithYvd(benchmark::State &state) {
    const std::vector<Pt3d> source = UtmPoints();
    GmProjection utm;
    utm.mProjSys = GM_PRJ_UTM;
    utm.mDatum = GM_DATUM_WGS_84;
    utm.mUnit = GM_PRJ_UNIT_METERS;
    utm.mNumAttrs = 1;
    utm.mAttrList[0] = {GM_ATTR_ZONE, 12};
    zyl::LaCoordinateSystem from;
    from.SetProjection(utm);
    zyl::LaCoordinateSystem to = zyl::LaGeographicSystem(from);
    std::vector<Pt3d> points;
    for (auto _ : state) {
        state.PauseTiming();
        points = source;
        state.ResumeTiming();
        LaGetLatlon().ConvertCoords(points, from, to);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(source.size()));
}

void ConvertWithProj(benchmark::State &state) {
    const std::vector<Pt3d> source = UtmPoints();
    PJ_CONTEXT *ctx = proj_context_create();
    PJ *raw = proj_create_crs_to_crs(ctx, "EPSG:32612", "EPSG:4326", nullptr);
    PJ *transform = proj_normalize_for_visualization(ctx, raw);
    std::vector<Pt3d> points;
    for (auto _ : state) {
        state.PauseTiming();
        points = source;
        state.ResumeTiming();
        proj_trans_generic(transform, PJ_FWD, &points[0].x, sizeof(Pt3d), points.size(),
                           &points[0].y, sizeof(Pt3d), points.size(), nullptr, 0, 0, nullptr, 0, 0);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(source.size()));
    proj_destroy(transform);
    proj_destroy(raw);
    proj_context_destroy(ctx);
}

} // namespace

BENCHMARK(ConvertWithYvd)->Name("Projection/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertWithProj)->Name("Projection/peer")->Unit(benchmark::kMillisecond);

// Select With Polygon of the Select Vertex tool over a million TIN vertices
// (random in a 1000 x 1000 plan view of one pixel per unit) with a
// 200-vertex star polygon, against GEOS prepared geometry answering "covers"
// (inside or on, the tool's boundary rule) for each point of the same set.
// GEOS gets its points made beforehand; the tool's time includes listing the
// selected vertices.
#include "shared/view/vwViewTransform.h"
#include "source/Main/frameModules.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seVertexSelection.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct SelectWithPolygonData {
    std::vector<Pt3d> points;
    std::vector<Pt2i> polygon;
};

const SelectWithPolygonData &TheSelectWithPolygonData() {
    static const SelectWithPolygonData data = [] {
        SelectWithPolygonData d;
        std::mt19937 random(11);
        std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
        const std::size_t n = yvd_bench::BenchSize(1000000);
        for (std::size_t i = 0; i < n; ++i)
            d.points.emplace_back(coordinate(random), coordinate(random), 0);
        constexpr int kCorners = 200;
        for (int k = 0; k < kCorners; ++k) {
            const double angle = 2 * M_PI * k / kCorners;
            const double radius = k % 2 == 0 ? 480 : 300;
            d.polygon.emplace_back(static_cast<int>(std::lround(500 + radius * std::cos(angle))),
                                   static_cast<int>(std::lround(500 + radius * std::sin(angle))));
        }
        return d;
    }();
    return data;
}

// The active TIN holding the points, in the terrain data module.
void MakeActiveTin() {
    frameInitModuleState(0);
    vwCurrentView() = {};
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    for (const Pt3d &p : TheSelectWithPolygonData().points) {
        vertexrec *v = nullptr;
        vrNewVertex(tin->vertices, v, tin, false, nullptr);
        v->x = p.x;
        v->y = p.y;
        v->z = p.z;
    }
}

class GeosCovers {
  public:
    GeosCovers() : m_context(GEOS_init_r()) {
        const SelectWithPolygonData &d = TheSelectWithPolygonData();
        GEOSCoordSequence *ring =
            GEOSCoordSeq_create_r(m_context, static_cast<unsigned>(d.polygon.size() + 1), 2);
        for (std::size_t i = 0; i <= d.polygon.size(); ++i) {
            const Pt2i &p = d.polygon[i % d.polygon.size()];
            GEOSCoordSeq_setXY_r(m_context, ring, static_cast<unsigned>(i), p.x, p.y);
        }
        m_polygon = GEOSGeom_createPolygon_r(
            m_context, GEOSGeom_createLinearRing_r(m_context, ring), nullptr, 0);
        m_prepared = GEOSPrepare_r(m_context, m_polygon);
        for (const Pt3d &p : d.points)
            m_points.push_back(GEOSGeom_createPointFromXY_r(m_context, p.x, p.y));
    }
    ~GeosCovers() {
        for (GEOSGeometry *point : m_points)
            GEOSGeom_destroy_r(m_context, point);
        GEOSPreparedGeom_destroy_r(m_context, m_prepared);
        GEOSGeom_destroy_r(m_context, m_polygon);
        GEOS_finish_r(m_context);
    }
    GeosCovers(const GeosCovers &) = delete;
    GeosCovers &operator=(const GeosCovers &) = delete;

    long Count() const {
        long count = 0;
        for (const GEOSGeometry *point : m_points)
            count += GEOSPreparedCovers_r(m_context, m_prepared, point);
        return count;
    }

  private:
    GEOSContextHandle_t m_context;
    GEOSGeometry *m_polygon = nullptr;
    const GEOSPreparedGeometry *m_prepared = nullptr;
    std::vector<GEOSGeometry *> m_points;
};

long SelectedByTool() {
    g_selvertexlist.Clear();
    sePolygonSelectVertices(TheSelectWithPolygonData().polygon);
    return g_selvertexlist.Count();
}

void Yvd(benchmark::State &state) {
    MakeActiveTin();
    for (auto _ : state)
        benchmark::DoNotOptimize(SelectedByTool());
    state.SetItemsProcessed(state.iterations() *
                            static_cast<long>(TheSelectWithPolygonData().points.size()));
    g_selvertexlist.Clear();
    tnDeleteAllTins(tnTinList());
}

void Peer(benchmark::State &state) {
    const GeosCovers geos;
    MakeActiveTin();
    const long ours = SelectedByTool(), theirs = geos.Count();
    g_selvertexlist.Clear();
    tnDeleteAllTins(tnTinList());
    if (ours != theirs) {
        std::fprintf(stderr, "GEOS covers %ld points, the tool selects %ld\n", theirs, ours);
        std::abort();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(geos.Count());
    state.SetItemsProcessed(state.iterations() *
                            static_cast<long>(TheSelectWithPolygonData().points.size()));
}

} // namespace

BENCHMARK(Yvd)->Name("SelectWithPolygon/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("SelectWithPolygon/peer")->Unit(benchmark::kMillisecond);

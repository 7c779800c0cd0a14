// Covered-by queries of the polygon object: the 240,000 points of a 600 x
// 400 grid (spacing 0.1) against a 53-vertex polygon with a 20-vertex hole.
// Peer: GEOS prepared geometry of the same polygon (intersects, which for a
// point is covered-by).
#include "support/StarPolygonData.h"
#include "zylng/geometry/GmPolygon.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Data = yvd_bench::StarPolygonData;

long CountYvd(const zyl::GmPolygon &a_poly, const Data &a_d) {
    long count = 0;
    for (const Pt3d &pt : a_d.grid)
        count += a_poly.CoveredBy(pt);
    return count;
}

void Yvd(benchmark::State &a_state) {
    const Data &d = yvd_bench::GeneratedStarPolygon();
    auto poly = zyl::GmPolygon::New();
    poly->Setup(d.outer, {d.hole});
    for (auto _ : a_state)
        benchmark::DoNotOptimize(CountYvd(*poly, d));
    a_state.SetItemsProcessed(a_state.iterations() * d.grid.size());
}

class GeosPeer {
  public:
    GeosPeer() : m_context(GEOS_init_r()) {
        const Data &d = yvd_bench::GeneratedStarPolygon();
        GEOSGeometry *hole = Ring(d.hole);
        m_polygon = GEOSGeom_createPolygon_r(m_context, Ring(d.outer), &hole, 1);
        m_prepared = GEOSPrepare_r(m_context, m_polygon);
        for (const Pt3d &pt : d.grid)
            m_points.push_back(GEOSGeom_createPointFromXY_r(m_context, pt.x, pt.y));
    }
    ~GeosPeer() {
        for (GEOSGeometry *point : m_points)
            GEOSGeom_destroy_r(m_context, point);
        GEOSPreparedGeom_destroy_r(m_context, m_prepared);
        GEOSGeom_destroy_r(m_context, m_polygon);
        GEOS_finish_r(m_context);
    }
    GeosPeer(const GeosPeer &) = delete;
    GeosPeer &operator=(const GeosPeer &) = delete;

    long Count() const {
        long count = 0;
        for (const GEOSGeometry *point : m_points)
            count += GEOSPreparedIntersects_r(m_context, m_prepared, point);
        return count;
    }

  private:
    GEOSGeometry *Ring(const std::vector<Pt3d> &a_ring) {
        GEOSCoordSequence *sequence =
            GEOSCoordSeq_create_r(m_context, static_cast<unsigned>(a_ring.size() + 1), 2);
        for (size_t i = 0; i <= a_ring.size(); ++i) {
            const Pt3d &pt = a_ring[i % a_ring.size()];
            GEOSCoordSeq_setXY_r(m_context, sequence, static_cast<unsigned>(i), pt.x, pt.y);
        }
        return GEOSGeom_createLinearRing_r(m_context, sequence);
    }

    GEOSContextHandle_t m_context;
    GEOSGeometry *m_polygon = nullptr;
    const GEOSPreparedGeometry *m_prepared = nullptr;
    std::vector<GEOSGeometry *> m_points;
};

void GeosPrepared(benchmark::State &a_state) {
    const GeosPeer peer;
    auto poly = zyl::GmPolygon::New();
    poly->Setup(yvd_bench::GeneratedStarPolygon().outer, {yvd_bench::GeneratedStarPolygon().hole});
    const long ours = CountYvd(*poly, yvd_bench::GeneratedStarPolygon()), theirs = peer.Count();
    if (ours != theirs) {
        std::fprintf(stderr, "GEOS disagrees: %ld against %ld\n", theirs, ours);
        std::abort();
    }
    for (auto _ : a_state)
        benchmark::DoNotOptimize(peer.Count());
    a_state.SetItemsProcessed(a_state.iterations() * yvd_bench::GeneratedStarPolygon().grid.size());
}

} // namespace

BENCHMARK(Yvd)->Name("PolygonCoveredBy/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(GeosPrepared)->Name("PolygonCoveredBy/peer")->Unit(benchmark::kMillisecond);

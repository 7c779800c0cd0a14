// Classifying the 240,000 points of a 600 x 400 grid (spacing 0.1) against a
// 53-vertex polygon and a 20-vertex hole inside it: 480,000 tests a pass.
// Peers on the same points: GEOS prepared geometry ("PointInPolygon") and
// boost.geometry's covered-by test ("PointInPolygonBoost"). Both peers answer
// inside-or-on, which is what the counts compare.
#include "support/StarPolygonData.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostRing = bg::model::ring<BoostPoint, true, false>; // clockwise, open

using Data = yvd_bench::StarPolygonData;

// Inside-or-on answers over both rings.
long CountYvd(const Data &a_d) {
    long count = 0;
    for (const Pt3d &pt : a_d.grid) {
        const int outer = gmPointInPolygon2D(a_d.outer.data(), a_d.outer.size(), pt.x, pt.y);
        const int hole = gmPointInPolygon2D(a_d.hole.data(), a_d.hole.size(), pt.x, pt.y);
        count += (outer >= 0) + (hole >= 0);
    }
    return count;
}

void Check(const char *a_peer, long a_ours, long a_theirs) {
    if (a_ours != a_theirs) {
        std::fprintf(stderr, "%s disagrees: %ld against %ld\n", a_peer, a_theirs, a_ours);
        std::abort();
    }
}

void Yvd(benchmark::State &a_state) {
    const Data &d = yvd_bench::GeneratedStarPolygon();
    for (auto _ : a_state)
        benchmark::DoNotOptimize(CountYvd(d));
    a_state.SetItemsProcessed(a_state.iterations() * 2 * d.grid.size());
}

class GeosPeer {
  public:
    GeosPeer() : m_context(GEOS_init_r()) {
        const Data &d = yvd_bench::GeneratedStarPolygon();
        m_outer = Polygon(d.outer);
        m_hole = Polygon(d.hole);
        m_preparedOuter = GEOSPrepare_r(m_context, m_outer);
        m_preparedHole = GEOSPrepare_r(m_context, m_hole);
        m_points.reserve(d.grid.size());
        for (const Pt3d &pt : d.grid)
            m_points.push_back(GEOSGeom_createPointFromXY_r(m_context, pt.x, pt.y));
    }
    ~GeosPeer() {
        for (GEOSGeometry *point : m_points)
            GEOSGeom_destroy_r(m_context, point);
        GEOSPreparedGeom_destroy_r(m_context, m_preparedOuter);
        GEOSPreparedGeom_destroy_r(m_context, m_preparedHole);
        GEOSGeom_destroy_r(m_context, m_outer);
        GEOSGeom_destroy_r(m_context, m_hole);
        GEOS_finish_r(m_context);
    }
    GeosPeer(const GeosPeer &) = delete;
    GeosPeer &operator=(const GeosPeer &) = delete;

    long Count() const {
        long count = 0;
        for (const GEOSGeometry *point : m_points)
            count += GEOSPreparedIntersects_r(m_context, m_preparedOuter, point) +
                     GEOSPreparedIntersects_r(m_context, m_preparedHole, point);
        return count;
    }

  private:
    GEOSGeometry *Polygon(const std::vector<Pt3d> &a_ring) {
        GEOSCoordSequence *sequence =
            GEOSCoordSeq_create_r(m_context, static_cast<unsigned>(a_ring.size() + 1), 2);
        for (size_t i = 0; i <= a_ring.size(); ++i) {
            const Pt3d &pt = a_ring[i % a_ring.size()];
            GEOSCoordSeq_setXY_r(m_context, sequence, static_cast<unsigned>(i), pt.x, pt.y);
        }
        return GEOSGeom_createPolygon_r(m_context, GEOSGeom_createLinearRing_r(m_context, sequence),
                                        nullptr, 0);
    }

    GEOSContextHandle_t m_context;
    GEOSGeometry *m_outer = nullptr;
    GEOSGeometry *m_hole = nullptr;
    const GEOSPreparedGeometry *m_preparedOuter = nullptr;
    const GEOSPreparedGeometry *m_preparedHole = nullptr;
    std::vector<GEOSGeometry *> m_points;
};

void GeosPrepared(benchmark::State &a_state) {
    const GeosPeer peer;
    Check("GEOS", CountYvd(yvd_bench::GeneratedStarPolygon()), peer.Count());
    for (auto _ : a_state)
        benchmark::DoNotOptimize(peer.Count());
    a_state.SetItemsProcessed(a_state.iterations() * 2 *
                              yvd_bench::GeneratedStarPolygon().grid.size());
}

BoostRing ToBoost(const std::vector<Pt3d> &a_ring) {
    BoostRing ring;
    for (const Pt3d &pt : a_ring)
        ring.push_back(BoostPoint(pt.x, pt.y));
    bg::correct(ring);
    return ring;
}

void BoostCoveredBy(benchmark::State &a_state) {
    const Data &d = yvd_bench::GeneratedStarPolygon();
    const BoostRing outer = ToBoost(d.outer);
    const BoostRing hole = ToBoost(d.hole);
    std::vector<BoostPoint> points;
    for (const Pt3d &pt : d.grid)
        points.emplace_back(pt.x, pt.y);
    auto count = [&] {
        long n = 0;
        for (const BoostPoint &point : points)
            n += bg::covered_by(point, outer) + bg::covered_by(point, hole);
        return n;
    };
    Check("boost.geometry", CountYvd(d), count());
    for (auto _ : a_state)
        benchmark::DoNotOptimize(count());
    a_state.SetItemsProcessed(a_state.iterations() * 2 * d.grid.size());
}

} // namespace

BENCHMARK(Yvd)->Name("PointInPolygon/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(GeosPrepared)->Name("PointInPolygon/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(Yvd)->Name("PointInPolygonBoost/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(BoostCoveredBy)->Name("PointInPolygonBoost/peer")->Unit(benchmark::kMillisecond);

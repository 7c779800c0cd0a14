// 10,000 stream segments (random walks) through a grid of 100 x 100 square
// cells: for every segment, the cells it passes and the share of it in each,
// as the grid code asks. Peer: GEOS, an STRtree of the cells queried with
// each segment, candidates tested with prepared geometry, and the segment
// intersected with every cell it meets.
#include "support/BenchSize.h"
#include "zylng/geometry/GmMultiPolyIntersectionSorterTerse.h"
#include "zylng/geometry/GmMultiPolyIntersector.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCells = 100;
constexpr double kSide = 10.0;
const int kSegments = static_cast<int>(yvd_bench::BenchSize(10000));

struct Segment {
    double x1, y1, x2, y2;
};

struct Data {
    std::vector<Pt3d> points;
    std::vector<std::vector<int>> cells;
    std::vector<Segment> segments;
};

// The classic 15-bit generator, so the data are the same everywhere.
class Random {
  public:
    double Next() {
        m_x = m_x * 214013u + 2531011u;
        return static_cast<double>((m_x >> 16) & 0x7FFF) / 32768.0;
    }

  private:
    unsigned m_x = 7;
};

const Data &Generated() {
    static const Data data = [] {
        Data d;
        for (int row = 0; row <= kCells; ++row)
            for (int column = 0; column <= kCells; ++column)
                d.points.emplace_back(column * kSide, row * kSide, 0.0);
        for (int row = 0; row < kCells; ++row)
            for (int column = 0; column < kCells; ++column) {
                const int corner = row * (kCells + 1) + column;
                d.cells.push_back({corner, corner + 1, corner + kCells + 2, corner + kCells + 1});
            }
        // Streams wander with steps of 2 to 14 and slowly turning directions.
        Random random;
        const double extent = kCells * kSide;
        double x = 0, y = 0, heading = 0;
        for (int i = 0; i < kSegments; ++i) {
            if (i % 50 == 0) {
                x = 1 + random.Next() * (extent - 2);
                y = 1 + random.Next() * (extent - 2);
                heading = random.Next() * 2 * M_PI;
            }
            heading += (random.Next() - 0.5) * 1.2;
            const double step = 2 + random.Next() * 12;
            const double nx = std::fmin(std::fmax(x + step * std::cos(heading), 0.5), extent - 0.5);
            const double ny = std::fmin(std::fmax(y + step * std::sin(heading), 0.5), extent - 0.5);
            d.segments.push_back({x, y, nx, ny});
            x = nx;
            y = ny;
        }
        return d;
    }();
    return data;
}

// The length of all segments lying in cells, summed over the cells.
double CellLengthYvd(zyl::GmMultiPolyIntersector &a_intersector, const Data &a_d) {
    std::vector<int> ids;
    std::vector<double> ts;
    double total = 0;
    for (const Segment &s : a_d.segments) {
        a_intersector.TraverseLineSegment(s.x1, s.y1, s.x2, s.y2, ids, ts);
        const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        for (size_t k = 0; k + 1 < ids.size(); ++k)
            if (ids[k] != -1)
                total += (ts[k + 1] - ts[k]) * length;
    }
    return total;
}

double Expected() {
    double total = 0;
    for (const Segment &s : Generated().segments)
        total += std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    return total;
}

void Check(const char *a_who, double a_total) {
    const double expected = Expected();
    if (std::fabs(a_total - expected) > 1e-6 * expected) {
        std::fprintf(stderr, "%s: %.9g in cells, segments total %.9g\n", a_who, a_total, expected);
        std::abort();
    }
}

void Yvd(benchmark::State &a_state) {
    const Data &d = Generated();
    const auto intersector = zyl::GmMultiPolyIntersector::New(
        d.points, d.cells, std::make_shared<zyl::GmMultiPolyIntersectionSorterTerse>(), 0);
    double total = 0;
    for (auto _ : a_state) {
        const double length = CellLengthYvd(*intersector, d);
        benchmark::DoNotOptimize(length);
        total = length;
    }
    Check("yvd", total);
    a_state.SetItemsProcessed(a_state.iterations() * kSegments);
}

class GeosPeer {
  public:
    GeosPeer() : m_context(GEOS_init_r()) {
        const Data &d = Generated();
        m_tree = GEOSSTRtree_create_r(m_context, 10);
        for (const std::vector<int> &cell : d.cells) {
            GEOSCoordSequence *ring = GEOSCoordSeq_create_r(m_context, 5, 2);
            for (unsigned i = 0; i < 5; ++i) {
                const Pt3d &p = d.points[static_cast<size_t>(cell[i % 4])];
                GEOSCoordSeq_setXY_r(m_context, ring, i, p.x, p.y);
            }
            m_cells.push_back(GEOSGeom_createPolygon_r(
                m_context, GEOSGeom_createLinearRing_r(m_context, ring), nullptr, 0));
            m_prepared.push_back(GEOSPrepare_r(m_context, m_cells.back()));
            GEOSSTRtree_insert_r(m_context, m_tree, m_cells.back(),
                                 reinterpret_cast<void *>(m_cells.size() - 1));
        }
    }
    ~GeosPeer() {
        GEOSSTRtree_destroy_r(m_context, m_tree);
        for (const GEOSPreparedGeometry *prepared : m_prepared)
            GEOSPreparedGeom_destroy_r(m_context, prepared);
        for (GEOSGeometry *cell : m_cells)
            GEOSGeom_destroy_r(m_context, cell);
        GEOS_finish_r(m_context);
    }
    GeosPeer(const GeosPeer &) = delete;
    GeosPeer &operator=(const GeosPeer &) = delete;

    double CellLength() {
        double total = 0;
        for (const Segment &s : Generated().segments) {
            GEOSCoordSequence *line = GEOSCoordSeq_create_r(m_context, 2, 2);
            GEOSCoordSeq_setXY_r(m_context, line, 0, s.x1, s.y1);
            GEOSCoordSeq_setXY_r(m_context, line, 1, s.x2, s.y2);
            GEOSGeometry *segment = GEOSGeom_createLineString_r(m_context, line);
            m_candidates.clear();
            GEOSSTRtree_query_r(m_context, m_tree, segment, &GeosPeer::Collect, this);
            for (size_t cell : m_candidates) {
                if (!GEOSPreparedIntersects_r(m_context, m_prepared[cell], segment))
                    continue;
                GEOSGeometry *inside = GEOSIntersection_r(m_context, segment, m_cells[cell]);
                double length = 0;
                GEOSLength_r(m_context, inside, &length);
                total += length;
                GEOSGeom_destroy_r(m_context, inside);
            }
            GEOSGeom_destroy_r(m_context, segment);
        }
        return total;
    }

  private:
    static void Collect(void *a_item, void *a_self) {
        static_cast<GeosPeer *>(a_self)->m_candidates.push_back(reinterpret_cast<size_t>(a_item));
    }

    GEOSContextHandle_t m_context;
    GEOSSTRtree *m_tree = nullptr;
    std::vector<GEOSGeometry *> m_cells;
    std::vector<const GEOSPreparedGeometry *> m_prepared;
    std::vector<size_t> m_candidates;
};

void GeosStrTree(benchmark::State &a_state) {
    GeosPeer peer;
    double total = 0;
    for (auto _ : a_state) {
        const double length = peer.CellLength();
        benchmark::DoNotOptimize(length);
        total = length;
    }
    Check("GEOS", total);
    a_state.SetItemsProcessed(a_state.iterations() * kSegments);
}

} // namespace

BENCHMARK(Yvd)->Name("MultiPolyIntersector/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(GeosStrTree)->Name("MultiPolyIntersector/peer")->Unit(benchmark::kMillisecond);

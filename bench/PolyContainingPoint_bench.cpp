// Finding the polygon that holds each of 100,000 random points among the
// 10,000 cells of a 100 x 100 grid coverage. Peer: a GEOS STR tree over the
// same cells, prepared, tested with prepared contains.
#include "support/BenchSize.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct Data {
    Data() : size(static_cast<int>(yvd_bench::BenchSize(100, 3))) {
        coverage = feNewFeatureCoverage(nullptr, false, nullptr, false, "grid", -1);
        std::vector<fpointrec *> nodes((size + 1) * (size + 1));
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y) {
                const Pt3d at(x, y, 0);
                feNewFeaturePoint(coverage, nodes[x * (size + 1) + y], 'n', &at);
            }
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y) {
                if (x < size)
                    feNewArcBetweenNodes(coverage, nodes[x * (size + 1) + y],
                                         nodes[(x + 1) * (size + 1) + y]);
                if (y < size)
                    feNewArcBetweenNodes(coverage, nodes[x * (size + 1) + y],
                                         nodes[x * (size + 1) + y + 1]);
            }
        feBuildPolysFromSelectedArcs(true, coverage);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> place(0.0, size);
        for (size_t i = 0, n = yvd_bench::BenchSize(100000); i < n; ++i)
            points.emplace_back(place(random), place(random), 0.0);
    }
    ~Data() { feDeleteCoverage(coverage, nullptr); }
    Data(const Data &) = delete;
    Data &operator=(const Data &) = delete;

    int size;
    zyl::coveragerec *coverage;
    std::vector<Pt3d> points;
};

const Data &GeneratedData() {
    static const Data data;
    return data;
}

// The sum of the found polygons' ids.
long FindYvd(const Data &a_data) {
    feFindPolyContainingPoint({}, FE_PIP_LOAD, a_data.coverage, false);
    long sum = 0;
    for (const Pt3d &point : a_data.points)
        if (const fpolyrec *poly =
                feFindPolyContainingPoint(point, FE_PIP_TEST, a_data.coverage, false))
            sum += poly->id;
    feFindPolyContainingPoint({}, FE_PIP_RELEASE, a_data.coverage, false);
    return sum;
}

class GeosCells {
  public:
    explicit GeosCells(const Data &a_data) : m_context(GEOS_init_r()) {
        m_tree = GEOSSTRtree_create_r(m_context, 10);
        const fpolyrec *universal = a_data.coverage->polylist.list;
        for (const fpolyrec *poly = universal->next; poly; poly = poly->next) {
            PolygonLoops loops;
            poly->GetLoopPoints(loops, true);
            const std::vector<Pt3d> &ring = loops.outer.locations;
            GEOSCoordSequence *sequence =
                GEOSCoordSeq_create_r(m_context, static_cast<unsigned>(ring.size() + 1), 2);
            for (size_t i = 0; i <= ring.size(); ++i)
                GEOSCoordSeq_setXY_r(m_context, sequence, static_cast<unsigned>(i),
                                     ring[i % ring.size()].x, ring[i % ring.size()].y);
            GEOSGeometry *polygon = GEOSGeom_createPolygon_r(
                m_context, GEOSGeom_createLinearRing_r(m_context, sequence), nullptr, 0);
            m_cells.push_back({polygon, GEOSPrepare_r(m_context, polygon), poly->id});
        }
        for (Cell &cell : m_cells)
            GEOSSTRtree_insert_r(m_context, m_tree, cell.polygon, &cell);
        for (const Pt3d &point : a_data.points)
            m_points.push_back(GEOSGeom_createPointFromXY_r(m_context, point.x, point.y));
    }
    ~GeosCells() {
        GEOSSTRtree_destroy_r(m_context, m_tree);
        for (GEOSGeometry *point : m_points)
            GEOSGeom_destroy_r(m_context, point);
        for (Cell &cell : m_cells) {
            GEOSPreparedGeom_destroy_r(m_context, cell.prepared);
            GEOSGeom_destroy_r(m_context, cell.polygon);
        }
        GEOS_finish_r(m_context);
    }
    GeosCells(const GeosCells &) = delete;
    GeosCells &operator=(const GeosCells &) = delete;

    long Find() {
        long sum = 0;
        for (GEOSGeometry *point : m_points) {
            Query query{this, point, nullptr};
            GEOSSTRtree_query_r(m_context, m_tree, point, &Visit, &query);
            if (query.found)
                sum += query.found->id;
        }
        return sum;
    }

  private:
    struct Cell {
        GEOSGeometry *polygon;
        const GEOSPreparedGeometry *prepared;
        int id;
    };
    struct Query {
        GeosCells *self;
        const GEOSGeometry *point;
        const Cell *found;
    };
    static void Visit(void *a_item, void *a_query) {
        auto *query = static_cast<Query *>(a_query);
        const auto *cell = static_cast<const Cell *>(a_item);
        // The first cell in list order wins, as on our side.
        if ((!query->found || cell->id < query->found->id) &&
            GEOSPreparedContains_r(query->self->m_context, cell->prepared, query->point))
            query->found = cell;
    }

    GEOSContextHandle_t m_context;
    GEOSSTRtree *m_tree;
    std::vector<Cell> m_cells;
    std::vector<GEOSGeometry *> m_points;
};

void Yvd(benchmark::State &a_state) {
    const Data &data = GeneratedData();
    for (auto _ : a_state)
        benchmark::DoNotOptimize(FindYvd(data));
    a_state.SetItemsProcessed(a_state.iterations() * static_cast<long>(data.points.size()));
}

void Peer(benchmark::State &a_state) {
    const Data &data = GeneratedData();
    GeosCells cells(data);
    const long ours = FindYvd(data), theirs = cells.Find();
    if (ours != theirs) {
        std::fprintf(stderr, "GEOS disagrees: %ld against %ld\n", theirs, ours);
        std::abort();
    }
    for (auto _ : a_state)
        benchmark::DoNotOptimize(cells.Find());
    a_state.SetItemsProcessed(a_state.iterations() * static_cast<long>(data.points.size()));
}

} // namespace

BENCHMARK(Yvd)->Name("PolyContainingPoint/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("PolyContainingPoint/peer")->Unit(benchmark::kMillisecond);

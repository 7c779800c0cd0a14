// The polygon cleaner on generated offset loops, each against GEOS on the same
// loops:
// - cleaning one self-crossing loop (a figure eight, and a rectangle whose top
//   side carries twisted notches, two crossings each) of 1,000 and 10,000
//   segments; peer GEOSMakeValid_r;
// - uniting 100 and 1,000 overlapping inside loops (octagons on a jittered
//   grid, one offset result each); peers GEOSUnaryUnion_r and a running
//   boost.geometry union_;
// - cutting an outside loop by 1,000 inside loops that bite into its sides or
//   lie within it; peer GEOSDifference_r by each inside loop in turn.
#include "support/BenchSize.h"

#include "zylng/geometry/BoostGeometryPt.h"
#include "zylng/meshing/detail/MePolyCleaner.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

namespace bg = boost::geometry;
using BoostPolygon = bg::model::polygon<Pt3d>;
using BoostMultiPolygon = bg::model::multi_polygon<BoostPolygon>;
// Our loops do not repeat their first point.
using OpenRing = bg::model::ring<Pt3d, true, false>;

const double kTol = 1e-9;

// A lemniscate: one crossing, at its middle.
std::vector<Pt3d> FigureEight(size_t a_segments) {
    std::vector<Pt3d> pts;
    for (size_t i = 0; i < a_segments; ++i) {
        const double t = 2.0 * M_PI * (double(i) + 0.5) / double(a_segments);
        pts.emplace_back(100.0 * std::sin(t), 100.0 * std::sin(t) * std::cos(t));
    }
    return pts;
}

// A clockwise rectangle whose top side runs through twisted notches.
std::vector<Pt3d> ZigZag(size_t a_segments) {
    const size_t notches = a_segments / 7;
    const double top = 10.0;
    std::vector<Pt3d> pts{{0, 0}, {0, top}};
    for (size_t k = 0; k < notches; ++k) {
        const double x = 6.0 * double(k);
        for (const auto &[u, v] : {std::pair{2.0, 0.0},
                                   {4.0, 2.0},
                                   {2.0, 4.0},
                                   {3.0, 5.0},
                                   {4.0, 4.0},
                                   {2.0, 2.0},
                                   {4.0, 0.0}})
            pts.emplace_back(x + u, top - v);
    }
    pts.emplace_back(6.0 * double(notches) + 2.0, top);
    pts.emplace_back(6.0 * double(notches) + 2.0, 0);
    return pts;
}

// A regular octagon around the centre, counter-clockwise.
std::vector<Pt3d> Octagon(double a_x, double a_y, double a_radius) {
    std::vector<Pt3d> pts;
    for (int k = 0; k < 8; ++k) {
        const double angle = M_PI / 8.0 + k * M_PI / 4.0;
        pts.emplace_back(a_x + a_radius * std::cos(angle), a_y + a_radius * std::sin(angle));
    }
    return pts;
}

// The classic 15-bit generator, so the loops are the same in every run.
double Jitter(unsigned &a_seed) {
    a_seed = a_seed * 214013u + 2531011u;
    return double((a_seed >> 16) & 0x7FFF) / 32767.0 - 0.5;
}

std::vector<std::vector<Pt3d>> OverlappingOctagons(size_t a_count) {
    const size_t side = size_t(std::ceil(std::sqrt(double(a_count))));
    unsigned seed = 1;
    std::vector<std::vector<Pt3d>> loops;
    for (size_t k = 0; k < a_count; ++k) {
        const double x = double(k % side) + 0.2 * Jitter(seed);
        const double y = double(k / side) + 0.2 * Jitter(seed);
        loops.push_back(Octagon(x, y, 0.7 + 0.1 * Jitter(seed)));
    }
    return loops;
}

// One type-0 rectangle, clockwise, and inside loops that bite into its
// bottom and top sides or lie within it.
zyl::MeLoopSet CutInput(size_t a_insides) {
    const double width = double(a_insides), height = 10.0;
    zyl::MeLoopSet set;
    set.m_pts = {{0, 0}, {0, height}, {width, height}, {width, 0}};
    set.m_loops = {{0, 1, 2, 3}};
    set.m_loopTypes = {0};
    unsigned seed = 7;
    for (size_t k = 0; k < a_insides; ++k) {
        const double y = k % 3 == 0 ? 0.0 : k % 3 == 1 ? height : height / 2.0;
        const std::vector<Pt3d> octagon = Octagon(double(k) + 0.5, y + 0.2 * Jitter(seed), 0.4);
        std::vector<size_t> loop;
        for (const Pt3d &p : octagon) {
            loop.push_back(set.m_pts.size());
            set.m_pts.push_back(p);
        }
        set.m_loops.push_back(loop);
        set.m_loopTypes.push_back(1);
    }
    return set;
}

class Geos {
  public:
    Geos() : m_context(GEOS_init_r()) {}
    ~Geos() {
        for (GEOSGeometry *geometry : m_owned)
            GEOSGeom_destroy_r(m_context, geometry);
        GEOS_finish_r(m_context);
    }
    Geos(const Geos &) = delete;
    Geos &operator=(const Geos &) = delete;

    GEOSContextHandle_t Context() const { return m_context; }

    // A polygon of the ring, closed here; kept until the end.
    GEOSGeometry *Polygon(const std::vector<Pt3d> &a_ring) {
        GEOSGeometry *polygon = MakePolygon(a_ring);
        m_owned.push_back(polygon);
        return polygon;
    }

    GEOSGeometry *MakePolygon(const std::vector<Pt3d> &a_ring) const {
        const unsigned n = static_cast<unsigned>(a_ring.size());
        GEOSCoordSequence *sequence = GEOSCoordSeq_create_r(m_context, n + 1, 2);
        for (unsigned i = 0; i <= n; ++i)
            GEOSCoordSeq_setXY_r(m_context, sequence, i, a_ring[i % n].x, a_ring[i % n].y);
        return GEOSGeom_createPolygon_r(m_context, GEOSGeom_createLinearRing_r(m_context, sequence),
                                        nullptr, 0);
    }

    // Takes the polygons over.
    GEOSGeometry *Collection(std::vector<GEOSGeometry *> a_polygons) {
        GEOSGeometry *collection = GEOSGeom_createCollection_r(
            m_context, GEOS_MULTIPOLYGON, a_polygons.data(), unsigned(a_polygons.size()));
        m_owned.push_back(collection);
        return collection;
    }

    double AreaOf(GEOSGeometry *a_geometry) const {
        double area = 0.0;
        GEOSArea_r(m_context, a_geometry, &area);
        return area;
    }

  private:
    GEOSContextHandle_t m_context;
    std::vector<GEOSGeometry *> m_owned;
};

double SetArea(const zyl::MeLoopSet &a_set) {
    double area = 0.0;
    for (size_t k = 0; k < a_set.m_loops.size(); ++k) {
        OpenRing ring;
        for (size_t idx : a_set.m_loops[k])
            ring.push_back(a_set.m_pts[idx]);
        // Clockwise loops bound area, counter-clockwise ones holes or, in a
        // union, area: the magnitude is what the peers compare with.
        area += std::fabs(bg::area(ring)) * (a_set.m_loopTypes[k] == 0 ? -1.0 : 1.0);
    }
    return area;
}

// The overlays of GEOS and boost.geometry round apart: over a thousand cuts
// their areas part by some parts in a million.
void CheckArea(const char *a_case, double a_ours, double a_theirs) {
    if (std::fabs(std::fabs(a_ours) - a_theirs) > 1e-5 * (1.0 + a_theirs)) {
        std::fprintf(stderr, "%s: GEOS gives an area of %.9g, the cleaner %.9g\n", a_case, a_theirs,
                     a_ours);
        std::abort();
    }
}

std::vector<Pt3d> CleaningLoop(bool a_zigZag, size_t a_segments) {
    const size_t n = yvd_bench::BenchSize(a_segments, 50);
    return a_zigZag ? ZigZag(n) : FigureEight(n);
}

void CleanYvd(benchmark::State &a_state, bool a_zigZag, size_t a_segments) {
    const std::vector<Pt3d> loop = CleaningLoop(a_zigZag, a_segments);
    const auto cleaner = zyl::MePolyCleaner::New();
    zyl::MeLoopSet out;
    for (auto _ : a_state) {
        cleaner->CleanOffsetLoop(loop, 0, kTol, out);
        benchmark::DoNotOptimize(out.m_loops.data());
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(loop.size()));
}

void CleanPeer(benchmark::State &a_state, bool a_zigZag, size_t a_segments) {
    const std::vector<Pt3d> loop = CleaningLoop(a_zigZag, a_segments);
    Geos geos;
    GEOSGeometry *polygon = geos.Polygon(loop);
    for (auto _ : a_state) {
        GEOSGeometry *valid = GEOSMakeValid_r(geos.Context(), polygon);
        benchmark::DoNotOptimize(valid);
        GEOSGeom_destroy_r(geos.Context(), valid);
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(loop.size()));
}

std::vector<zyl::MeLoopSet> MergeRecords(size_t a_count) {
    std::vector<zyl::MeLoopSet> records;
    for (const std::vector<Pt3d> &octagon :
         OverlappingOctagons(yvd_bench::BenchSize(a_count, 10))) {
        zyl::MeLoopSet record;
        record.m_pts = octagon;
        record.m_loops = {{0, 1, 2, 3, 4, 5, 6, 7}};
        record.m_loopTypes = {1};
        records.push_back(record);
    }
    return records;
}

void MergeYvd(benchmark::State &a_state, size_t a_count) {
    const std::vector<zyl::MeLoopSet> records = MergeRecords(a_count);
    const auto cleaner = zyl::MePolyCleaner::New();
    zyl::MeLoopSet out;
    for (auto _ : a_state) {
        cleaner->UniteOffsetOutputs(records, out, kTol);
        benchmark::DoNotOptimize(out.m_loops.data());
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(records.size()));
}

void MergeGeos(benchmark::State &a_state, size_t a_count) {
    const std::vector<zyl::MeLoopSet> records = MergeRecords(a_count);
    Geos geos;
    std::vector<GEOSGeometry *> polygons;
    for (const zyl::MeLoopSet &record : records)
        polygons.push_back(geos.MakePolygon(record.m_pts));
    GEOSGeometry *all = geos.Collection(polygons);
    zyl::MeLoopSet ours;
    zyl::MePolyCleaner::New()->UniteOffsetOutputs(records, ours, kTol);
    GEOSGeometry *check = GEOSUnaryUnion_r(geos.Context(), all);
    CheckArea("uniting", SetArea(ours), geos.AreaOf(check));
    GEOSGeom_destroy_r(geos.Context(), check);
    for (auto _ : a_state) {
        GEOSGeometry *united = GEOSUnaryUnion_r(geos.Context(), all);
        benchmark::DoNotOptimize(united);
        GEOSGeom_destroy_r(geos.Context(), united);
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(records.size()));
}

void MergeBoost(benchmark::State &a_state, size_t a_count) {
    const std::vector<zyl::MeLoopSet> records = MergeRecords(a_count);
    std::vector<BoostPolygon> polygons;
    for (const zyl::MeLoopSet &record : records) {
        BoostPolygon polygon;
        polygon.outer().assign(record.m_pts.begin(), record.m_pts.end());
        bg::correct(polygon);
        polygons.push_back(polygon);
    }
    for (auto _ : a_state) {
        BoostMultiPolygon united;
        for (const BoostPolygon &polygon : polygons) {
            BoostMultiPolygon next;
            bg::union_(united, polygon, next);
            united.swap(next);
        }
        benchmark::DoNotOptimize(united.data());
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(records.size()));
}

void CutYvd(benchmark::State &a_state, size_t a_count) {
    const zyl::MeLoopSet input = CutInput(yvd_bench::BenchSize(a_count, 10));
    const auto cleaner = zyl::MePolyCleaner::New();
    zyl::MeLoopSet out;
    for (auto _ : a_state) {
        cleaner->CleanOffsetOutput(input, out, kTol);
        benchmark::DoNotOptimize(out.m_loops.data());
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(input.m_loops.size()));
}

void CutGeos(benchmark::State &a_state, size_t a_count) {
    const zyl::MeLoopSet input = CutInput(yvd_bench::BenchSize(a_count, 10));
    Geos geos;
    GEOSGeometry *outside = geos.Polygon({input.m_pts.begin(), input.m_pts.begin() + 4});
    std::vector<GEOSGeometry *> insides;
    for (size_t k = 1; k < input.m_loops.size(); ++k) {
        std::vector<Pt3d> ring;
        for (size_t idx : input.m_loops[k])
            ring.push_back(input.m_pts[idx]);
        insides.push_back(geos.Polygon(ring));
    }
    auto cut = [&] {
        GEOSGeometry *rest = GEOSGeom_clone_r(geos.Context(), outside);
        for (GEOSGeometry *inside : insides) {
            GEOSGeometry *next = GEOSDifference_r(geos.Context(), rest, inside);
            GEOSGeom_destroy_r(geos.Context(), rest);
            rest = next;
        }
        return rest;
    };
    // The cleaner keeps the loops wholly inside as holes; the pieces' area is
    // the rectangle less the bites.
    zyl::MeLoopSet ours;
    zyl::MePolyCleaner::New()->CleanOffsetOutput(input, ours, kTol);
    double piecesArea = 0.0;
    for (size_t k = 0; k < ours.m_loops.size(); ++k) {
        if (ours.m_loopTypes[k] != 0)
            continue;
        OpenRing ring;
        for (size_t idx : ours.m_loops[k])
            ring.push_back(ours.m_pts[idx]);
        piecesArea += std::fabs(bg::area(ring));
    }
    GEOSGeometry *check = cut();
    double within = 0.0;
    for (size_t k = 1; k < input.m_loops.size(); ++k)
        if ((k - 1) % 3 == 2)
            within += geos.AreaOf(insides[k - 1]);
    CheckArea("cutting", piecesArea, geos.AreaOf(check) + within);
    GEOSGeom_destroy_r(geos.Context(), check);
    for (auto _ : a_state) {
        GEOSGeometry *rest = cut();
        benchmark::DoNotOptimize(rest);
        GEOSGeom_destroy_r(geos.Context(), rest);
    }
    a_state.SetItemsProcessed(a_state.iterations() * long(input.m_loops.size()));
}

} // namespace

BENCHMARK_CAPTURE(CleanYvd, figureEight1k, false, 1000)->Name("CleanFigureEight1k/yvd");
BENCHMARK_CAPTURE(CleanPeer, figureEight1k, false, 1000)->Name("CleanFigureEight1k/peer");
BENCHMARK_CAPTURE(CleanYvd, figureEight10k, false, 10000)->Name("CleanFigureEight10k/yvd");
BENCHMARK_CAPTURE(CleanPeer, figureEight10k, false, 10000)->Name("CleanFigureEight10k/peer");
BENCHMARK_CAPTURE(CleanYvd, zigZag1k, true, 1000)->Name("CleanZigZag1k/yvd");
BENCHMARK_CAPTURE(CleanPeer, zigZag1k, true, 1000)->Name("CleanZigZag1k/peer");
BENCHMARK_CAPTURE(CleanYvd, zigZag10k, true, 10000)->Name("CleanZigZag10k/yvd");
BENCHMARK_CAPTURE(CleanPeer, zigZag10k, true, 10000)->Name("CleanZigZag10k/peer");
BENCHMARK_CAPTURE(MergeYvd, merge100, 100)->Name("MergeInsideLoops100/yvd");
BENCHMARK_CAPTURE(MergeGeos, merge100, 100)->Name("MergeInsideLoops100/peer");
BENCHMARK_CAPTURE(MergeYvd, merge1000, 1000)->Name("MergeInsideLoops1000/yvd");
BENCHMARK_CAPTURE(MergeGeos, merge1000, 1000)->Name("MergeInsideLoops1000/peer");
BENCHMARK_CAPTURE(MergeYvd, mergeBoost100, 100)->Name("MergeInsideLoopsBoost100/yvd");
BENCHMARK_CAPTURE(MergeBoost, mergeBoost100, 100)->Name("MergeInsideLoopsBoost100/peer");
BENCHMARK_CAPTURE(MergeYvd, mergeBoost1000, 1000)->Name("MergeInsideLoopsBoost1000/yvd");
BENCHMARK_CAPTURE(MergeBoost, mergeBoost1000, 1000)->Name("MergeInsideLoopsBoost1000/peer");
BENCHMARK_CAPTURE(CutYvd, cut1000, 1000)->Name("CutOutsideLoops1000/yvd");
BENCHMARK_CAPTURE(CutGeos, cut1000, 1000)->Name("CutOutsideLoops1000/peer");

// Meshing polygons with boundary points one unit apart: a 100 by 100 square,
// the same with ten square holes, and an L-shape with narrow slots cut into
// it. Ours paves, triangulates, cuts and relaxes; the peer is CGAL's Delaunay
// refinement of the constrained triangulation of the same boundaries, with
// one seed per hole, the shape bound 0.125 and the boundary spacing as the
// edge bound. Each side reports its triangle count and smallest angle.
#include "support/BenchSize.h"
#include "zylng/meshing/MeMultiPolyMesher.h"
#include "zylng/meshing/MeMultiPolyMesherIo.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Delaunay_mesh_vertex_base_2<K>;
using Fb = CGAL::Delaunay_mesh_face_base_2<K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, Tds>;
using Criteria = CGAL::Delaunay_mesh_size_criteria_2<Cdt>;

using Ring = std::vector<Pt3d>;

struct MeshCase {
    Ring outer;
    std::vector<Ring> holes;
    // A point inside each hole, for the peer.
    std::vector<Pt3d> seeds;
};

constexpr double kBenchSpacing = 1.0;

// The corners' ring with points about kBenchSpacing apart along every edge.
Ring Resampled(const Ring &a_corners) {
    Ring ring;
    for (size_t i = 0; i < a_corners.size(); ++i) {
        const Pt3d &a = a_corners[i];
        const Pt3d &b = a_corners[(i + 1) % a_corners.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const int steps = std::max(1, static_cast<int>(std::lround(length / kBenchSpacing)));
        for (int k = 0; k < steps; ++k) {
            const double f = static_cast<double>(k) / steps;
            ring.emplace_back(a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), 0.0);
        }
    }
    return ring;
}

double Side() { return static_cast<double>(yvd_bench::BenchSize(100, 12)); }

// Clockwise: the area to mesh lies to the right.
Ring SquareCorners(double a_side) { return {{0, 0}, {0, a_side}, {a_side, a_side}, {a_side, 0}}; }

const MeshCase &Square() {
    static const MeshCase c{Resampled(SquareCorners(Side())), {}, {}};
    return c;
}

const MeshCase &SquareWithHoles() {
    static const MeshCase c = [] {
        const double s = Side();
        MeshCase mc{Resampled(SquareCorners(s)), {}, {}};
        const double h = 0.08 * s;
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 5; ++i) {
                const double x = s * (0.1 + 0.2 * i), y = s * (0.3 + 0.4 * j);
                // Counter-clockwise.
                mc.holes.push_back(Resampled({{x - h / 2, y - h / 2},
                                              {x + h / 2, y - h / 2},
                                              {x + h / 2, y + h / 2},
                                              {x - h / 2, y + h / 2}}));
                mc.seeds.emplace_back(x, y, 0.0);
            }
        }
        return mc;
    }();
    return c;
}

const MeshCase &LShapeWithSlots() {
    static const MeshCase c = [] {
        const double s = Side(), w = 0.04 * s, d = 0.15 * s;
        Ring corners = {{0, 0}, {0, s}};
        for (double x : {0.1 * s, 0.25 * s, 0.4 * s})
            corners.insert(corners.end(), {{x, s}, {x, s - d}, {x + w, s - d}, {x + w, s}});
        corners.insert(corners.end(), {{s / 2, s}, {s / 2, s / 2}, {s, s / 2}});
        for (double y : {0.4 * s, 0.25 * s, 0.1 * s})
            corners.insert(corners.end(), {{s, y}, {s - d, y}, {s - d, y - w}, {s, y - w}});
        corners.emplace_back(s, 0);
        return MeshCase{Resampled(corners), {}, {}};
    }();
    return c;
}

double AngleAt(double a_ax, double a_ay, double a_bx, double a_by, double a_cx, double a_cy) {
    const double ux = a_bx - a_ax, uy = a_by - a_ay, vx = a_cx - a_ax, vy = a_cy - a_ay;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
}

double SmallestAngle(const double a_xy[6]) {
    return std::min({AngleAt(a_xy[0], a_xy[1], a_xy[2], a_xy[3], a_xy[4], a_xy[5]),
                     AngleAt(a_xy[2], a_xy[3], a_xy[4], a_xy[5], a_xy[0], a_xy[1]),
                     AngleAt(a_xy[4], a_xy[5], a_xy[0], a_xy[1], a_xy[2], a_xy[3])});
}

void Ours(benchmark::State &state, const MeshCase &a_case) {
    zyl::MeMultiPolyMesherInput input;
    input.oPolys = {a_case.outer};
    input.iPolys = {a_case.holes};
    std::vector<Pt3d> points;
    std::vector<int> triangles;
    for (auto _ : state) {
        if (!zyl::MeMultiPolyMesher::New()->MeshIt(input, points, triangles))
            state.SkipWithError("meshing failed");
        benchmark::DoNotOptimize(triangles.data());
    }
    double smallest = 180.0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Pt3d &a = points[triangles[t]], &b = points[triangles[t + 1]],
                   &c = points[triangles[t + 2]];
        const double xy[6] = {a.x, a.y, b.x, b.y, c.x, c.y};
        smallest = std::min(smallest, SmallestAngle(xy));
    }
    state.counters["triangles"] = static_cast<double>(triangles.size() / 3);
    state.counters["minAngle"] = smallest;
}

void InsertRing(Cdt &a_cdt, const Ring &a_ring) {
    std::vector<Cdt::Vertex_handle> handles;
    for (const Pt3d &p : a_ring)
        handles.push_back(a_cdt.insert(K::Point_2(p.x, p.y)));
    for (size_t i = 0; i < handles.size(); ++i)
        a_cdt.insert_constraint(handles[i], handles[(i + 1) % handles.size()]);
}

void Peer(benchmark::State &state, const MeshCase &a_case) {
    std::vector<K::Point_2> seeds;
    for (const Pt3d &p : a_case.seeds)
        seeds.emplace_back(p.x, p.y);
    double triangles = 0.0, smallest = 180.0;
    for (auto _ : state) {
        Cdt cdt;
        InsertRing(cdt, a_case.outer);
        for (const Ring &hole : a_case.holes)
            InsertRing(cdt, hole);
        CGAL::refine_Delaunay_mesh_2(cdt, seeds.begin(), seeds.end(),
                                     Criteria(0.125, kBenchSpacing));
        benchmark::DoNotOptimize(cdt.number_of_faces());
        triangles = 0.0;
        smallest = 180.0;
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
            if (!f->is_in_domain())
                continue;
            triangles += 1.0;
            const K::Point_2 &a = f->vertex(0)->point(), &b = f->vertex(1)->point(),
                             &c = f->vertex(2)->point();
            const double xy[6] = {a.x(), a.y(), b.x(), b.y(), c.x(), c.y()};
            smallest = std::min(smallest, SmallestAngle(xy));
        }
    }
    state.counters["triangles"] = triangles;
    state.counters["minAngle"] = smallest;
}

} // namespace

BENCHMARK_CAPTURE(Ours, square, Square())->Name("MeshSquare/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, square, Square())->Name("MeshSquare/peer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, holes, SquareWithHoles())
    ->Name("MeshSquareHoles/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, holes, SquareWithHoles())
    ->Name("MeshSquareHoles/peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, lshape, LShapeWithSlots())
    ->Name("MeshLShapeSlots/yvd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, lshape, LShapeWithSlots())
    ->Name("MeshLShapeSlots/peer")
    ->Unit(benchmark::kMillisecond);

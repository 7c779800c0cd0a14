// A TIN made from a million random points (a hundredth of them repeated
// exactly or within a thousandth), end to end: the vertices added with the
// location test, triangulated with duplicates, orientation, attachment lists
// and the elevation dataset; a hundred thousand vertices inserted one by one
// with local re-optimisation; a million triangle searches walking from the
// last one found. Each against CGAL's Delaunay triangulation: the range
// insertion, one-by-one insertion with a hint, and location with a hint.
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrPointHash.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "support/BenchSize.h"
#include "support/TinVertexAt.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Delaunay = CGAL::Delaunay_triangulation_2<K>;

std::vector<vertexrec *> AddVertices(tinrecord &tin, const std::vector<Pt3d> &points) {
    std::vector<vertexrec *> made;
    for (const Pt3d &p : points)
        made.push_back(yvd_bench::NewTinVertexAt(tin, p));
    return made;
}

void ClearTin(tinrecord &tin) {
    vrClearTriangleLinks(tin.vertices);
    trDeleteAllTriangles(tin.triangles);
    vrClearVertices(tin.vertices, &tin);
}

std::vector<Pt3d> RandomPoints(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(0.0, 10000.0);
    std::vector<Pt3d> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = coordinate(random);
        const double y = coordinate(random);
        points.emplace_back(x, y, coordinate(random) * 0.01);
    }
    return points;
}

const std::vector<Pt3d> &TinPoints() {
    static const std::vector<Pt3d> points = [] {
        std::vector<Pt3d> p = RandomPoints(yvd_bench::BenchSize(1000000), 3);
        for (std::size_t i = 0; i + 200 < p.size(); i += 200) {
            p[i + 100] = p[i];
            p[i + 199] = Pt3d(p[i + 1].x + 0.0005, p[i + 1].y, p[i + 1].z);
        }
        return p;
    }();
    return points;
}

void TinFromPointsYvd(benchmark::State &state) {
    const std::vector<Pt3d> &points = TinPoints();
    for (auto _ : state) {
        TinList list;
        tinrecord *tin = tnNewTin(list, false, nullptr);
        {
            vrPointHashScope scope(tin->vertices);
            for (const Pt3d &p : points) {
                vertexrec *v = nullptr;
                vrNewVertex(tin->vertices, v, tin, false, &p);
            }
        }
        vrTriangulate(tin->vertices, tin->triangles, false, tin);
        benchmark::DoNotOptimize(tin->triangles.count);
        state.PauseTiming();
        tnDeleteAllTins(list);
        state.ResumeTiming();
    }
}

void TinFromPointsPeer(benchmark::State &state) {
    const std::vector<Pt3d> &points = TinPoints();
    for (auto _ : state) {
        std::vector<K::Point_2> input;
        input.reserve(points.size());
        for (const Pt3d &p : points)
            input.emplace_back(p.x, p.y);
        Delaunay delaunay(input.begin(), input.end());
        benchmark::DoNotOptimize(delaunay.number_of_faces());
    }
}

// The corners of a square around the points, as the first two triangles.
constexpr double kFrameLow = -10.0;
constexpr double kFrameHigh = 10010.0;

void InsertVertexYvd(benchmark::State &state) {
    const std::vector<Pt3d> points = RandomPoints(yvd_bench::BenchSize(100000), 7);
    for (auto _ : state) {
        state.PauseTiming();
        tinrecord tin;
        const auto c = AddVertices(tin, {{kFrameLow, kFrameLow},
                                         {kFrameLow, kFrameHigh},
                                         {kFrameHigh, kFrameHigh},
                                         {kFrameHigh, kFrameLow}});
        tnNewLinkedTriangle(tin.triangles, &tin, c[0], c[1], c[2]);
        tnNewLinkedTriangle(tin.triangles, &tin, c[0], c[2], c[3]);
        state.ResumeTiming();
        trianglerec *hint = tin.triangles.head;
        for (const Pt3d &p : points) {
            vertexrec *v = yvd_bench::NewTinVertexAt(tin, p);
            bool notFound = false;
            tnFindTriangle(tin.triangles, hint, p.x, p.y, notFound);
            tnInsertVertexAndOptimize(tin.vertices, tin.triangles, v, hint, false, &tin);
            hint = v->triangles->triangle;
        }
        benchmark::DoNotOptimize(tin.triangles.count);
        state.PauseTiming();
        ClearTin(tin);
        state.ResumeTiming();
    }
}

void InsertVertexPeer(benchmark::State &state) {
    const std::vector<Pt3d> points = RandomPoints(yvd_bench::BenchSize(100000), 7);
    for (auto _ : state) {
        Delaunay delaunay;
        for (const double x : {kFrameLow, kFrameHigh})
            for (const double y : {kFrameLow, kFrameHigh})
                delaunay.insert(K::Point_2(x, y));
        Delaunay::Vertex_handle last = delaunay.finite_vertices_begin();
        for (const Pt3d &p : points)
            last = delaunay.insert(K::Point_2(p.x, p.y), last->face());
        benchmark::DoNotOptimize(delaunay.number_of_faces());
    }
}

// Search points along a wandering path, each a few triangles from the last,
// kept well inside the points' hull.
const std::vector<Pt3d> &SearchPath() {
    static const std::vector<Pt3d> path = [] {
        std::mt19937 random(9);
        std::normal_distribution<double> step(0.0, 60.0);
        std::vector<Pt3d> p;
        double x = 5000, y = 5000;
        const std::size_t count = yvd_bench::BenchSize(1000000);
        for (std::size_t i = 0; i < count; ++i) {
            x = std::clamp(x + step(random), 200.0, 9800.0);
            y = std::clamp(y + step(random), 200.0, 9800.0);
            p.emplace_back(x, y, 0);
        }
        return p;
    }();
    return path;
}

const std::vector<Pt3d> &SearchedPoints() {
    static const std::vector<Pt3d> points = RandomPoints(yvd_bench::BenchSize(100000), 13);
    return points;
}

void FindTriangleYvd(benchmark::State &state) {
    tinrecord tin;
    AddVertices(tin, SearchedPoints());
    vrTriangulate(tin.vertices, tin.triangles, false, nullptr);
    const std::vector<Pt3d> &path = SearchPath();
    for (auto _ : state) {
        trianglerec *found = tin.triangles.head;
        for (const Pt3d &p : path) {
            bool notFound = false;
            tnFindTriangle(tin.triangles, found, p.x, p.y, notFound);
        }
        benchmark::DoNotOptimize(found);
    }
    ClearTin(tin);
}

void FindTrianglePeer(benchmark::State &state) {
    std::vector<K::Point_2> input;
    for (const Pt3d &p : SearchedPoints())
        input.emplace_back(p.x, p.y);
    Delaunay delaunay(input.begin(), input.end());
    const std::vector<Pt3d> &path = SearchPath();
    for (auto _ : state) {
        Delaunay::Face_handle found = delaunay.finite_faces_begin();
        for (const Pt3d &p : path)
            found = delaunay.locate(K::Point_2(p.x, p.y), found);
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(TinFromPointsYvd)->Name("TinFromPoints/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(TinFromPointsPeer)->Name("TinFromPoints/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(InsertVertexYvd)->Name("InsertVertex/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(InsertVertexPeer)->Name("InsertVertex/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(FindTriangleYvd)->Name("FindTriangle/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(FindTrianglePeer)->Name("FindTriangle/peer")->Unit(benchmark::kMillisecond);

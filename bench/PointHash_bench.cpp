// Finding coincident points and segments among a million generated points
// (a tenth of them near-duplicates of earlier ones) and 200 000 segments,
// against boost.geometry's R-tree answering the same questions.
#include "Shared1/hash/ut_hash.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

constexpr double kTol = 1e-3;
const int kPoints = static_cast<int>(yvd_bench::BenchSize(1000000));
const int kSegments = static_cast<int>(yvd_bench::BenchSize(200000));
const utPoint kOrigin{0, 0, 0};
const utPoint kSize{1000, 1000, 100};

struct Data {
    std::vector<utPoint> points;
    std::vector<utSegment> segments;
};

const Data &GeneratedData() {
    static const Data data = [] {
        Data generated;
        std::mt19937_64 random(20261217);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::uniform_real_distribution<double> jitter(-0.45 * kTol, 0.45 * kTol);
        std::uniform_real_distribution<double> step(-5.0, 5.0);
        generated.points.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            if (i % 10 == 9) {
                const utPoint &earlier =
                    generated.points[static_cast<std::size_t>(random() % generated.points.size())];
                generated.points.push_back(
                    {earlier.x + jitter(random), earlier.y + jitter(random), earlier.z});
            } else {
                generated.points.push_back(
                    {unit(random) * kSize.x, unit(random) * kSize.y, unit(random) * kSize.z});
            }
        }
        for (int i = 0; i < kSegments; ++i) {
            if (i % 10 == 9) {
                const utSegment &earlier =
                    generated
                        .segments[static_cast<std::size_t>(random() % generated.segments.size())];
                generated.segments.push_back({earlier.second, earlier.first});
            } else {
                // Short segments, as the edges of arcs and polygons are.
                const utPoint &start =
                    generated.points[static_cast<std::size_t>(random() % kPoints)];
                generated.segments.push_back(
                    {start, {start.x + step(random), start.y + step(random), start.z}});
            }
        }
        return generated;
    }();
    return data;
}

void PointsYvd(benchmark::State &state) {
    const Data &data = GeneratedData();
    long duplicates = 0;
    for (auto _ : state) {
        auto table = utHashTableInit(kPoints);
        table->tol = kTol;
        std::vector<utPoint> stored;
        utPoint size = kSize;
        duplicates = 0;
        for (const utPoint &point : data.points) {
            int duplicate = 0;
            benchmark::DoNotOptimize(
                utHashStorePoint(*table, stored, point, size, kOrigin, duplicate));
            duplicates += duplicate;
        }
    }
    state.counters["duplicates"] = static_cast<double>(duplicates);
}

using Point3 = bg::model::point<double, 3, bg::cs::cartesian>;
using Box3 = bg::model::box<Point3>;

Box3 Around(const utPoint &a, const utPoint &b) {
    return {{std::min(a.x, b.x) - kTol, std::min(a.y, b.y) - kTol, std::min(a.z, b.z) - kTol},
            {std::max(a.x, b.x) + kTol, std::max(a.y, b.y) + kTol, std::max(a.z, b.z) + kTol}};
}

bool Near(const utPoint &a, const utPoint &b) {
    return std::abs(a.x - b.x) < kTol && std::abs(a.y - b.y) < kTol && std::abs(a.z - b.z) < kTol;
}

void PointsPeer(benchmark::State &state) {
    const Data &data = GeneratedData();
    long duplicates = 0;
    for (auto _ : state) {
        bgi::rtree<std::pair<Point3, int>, bgi::quadratic<16>> tree;
        std::vector<utPoint> stored;
        duplicates = 0;
        for (const utPoint &point : data.points) {
            bool found = false;
            for (auto hit = tree.qbegin(bgi::intersects(Around(point, point))); hit != tree.qend();
                 ++hit) {
                if (Near(point, stored[static_cast<std::size_t>(hit->second)])) {
                    found = true;
                    break;
                }
            }
            if (found) {
                ++duplicates;
                continue;
            }
            tree.insert({Point3(point.x, point.y, point.z), static_cast<int>(stored.size())});
            stored.push_back(point);
        }
    }
    state.counters["duplicates"] = static_cast<double>(duplicates);
}

void SegmentsYvd(benchmark::State &state) {
    const Data &data = GeneratedData();
    long duplicates = 0;
    for (auto _ : state) {
        auto table = utHashTableInit(kSegments);
        table->tol = kTol;
        std::vector<utSegment> stored;
        utPoint size = kSize;
        duplicates = 0;
        for (const utSegment &segment : data.segments) {
            int duplicate = 0;
            benchmark::DoNotOptimize(utHashStoreSegment(*table, stored, segment.first,
                                                        segment.second, size, kOrigin, duplicate));
            duplicates += duplicate;
        }
    }
    state.counters["duplicates"] = static_cast<double>(duplicates);
}

void SegmentsPeer(benchmark::State &state) {
    const Data &data = GeneratedData();
    long duplicates = 0;
    for (auto _ : state) {
        bgi::rtree<std::pair<Box3, int>, bgi::quadratic<16>> tree;
        std::vector<utSegment> stored;
        duplicates = 0;
        for (const utSegment &segment : data.segments) {
            const Box3 box = Around(segment.first, segment.second);
            bool found = false;
            for (auto hit = tree.qbegin(bgi::intersects(box)); hit != tree.qend(); ++hit) {
                const utSegment &other = stored[static_cast<std::size_t>(hit->second)];
                if (utiSameSegment(other.first, other.second, segment.first, segment.second,
                                   kTol)) {
                    found = true;
                    break;
                }
            }
            if (found) {
                ++duplicates;
                continue;
            }
            tree.insert({box, static_cast<int>(stored.size())});
            stored.push_back(segment);
        }
    }
    state.counters["duplicates"] = static_cast<double>(duplicates);
}

} // namespace

BENCHMARK(PointsYvd)->Name("PointHashPoints/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(PointsPeer)->Name("PointHashPoints/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(SegmentsYvd)->Name("PointHashSegments/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(SegmentsPeer)->Name("PointHashSegments/peer")->Unit(benchmark::kMillisecond);

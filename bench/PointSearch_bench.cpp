// The 16 nearest of scattered points, a million of them indexed in the
// plane, against nanoflann's k-d tree over the same points; both indexes are
// built before the clock runs, and both answer the same queries.
#include "support/BenchSize.h"
#include "zylng/interpolate/PtSearch.h"

#include <benchmark/benchmark.h>
#include <nanoflann.hpp>

#include <random>

namespace {

constexpr int kNearest = 16;

struct Data {
    std::vector<Pt3d> pts;
    std::vector<Pt3d> queries;
};

const Data &TheData() {
    static const Data data = [] {
        Data d;
        std::mt19937 random(11);
        std::uniform_real_distribution<double> coord(0.0, 1000.0);
        const size_t n = yvd_bench::BenchSize(1000000);
        for (size_t i = 0; i < n; ++i)
            d.pts.emplace_back(coord(random), coord(random), 0.0);
        for (size_t i = 0; i < yvd_bench::BenchSize(100000); ++i)
            d.queries.emplace_back(coord(random), coord(random), 0.0);
        return d;
    }();
    return data;
}

struct Cloud {
    const std::vector<Pt3d> &pts;
    size_t kdtree_get_point_count() const { return pts.size(); }
    double kdtree_get_pt(size_t a_idx, size_t a_dim) const {
        return a_dim == 0 ? pts[a_idx].x : pts[a_idx].y;
    }
    template <class Box> bool kdtree_get_bbox(Box &) const { return false; }
};

void Yvd(benchmark::State &state) {
    const Data &data = TheData();
    const auto search = zyl::PtSearch::New(true);
    search->SetPts(data.pts.data(), data.pts.size());
    std::vector<int> result;
    for (auto _ : state) {
        size_t found = 0;
        for (const Pt3d &q : data.queries) {
            search->NearestPts(q, kNearest, false, result);
            found += result.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

void Peer(benchmark::State &state) {
    const Data &data = TheData();
    const Cloud cloud{data.pts};
    using Tree =
        nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Cloud>, Cloud, 2>;
    Tree tree(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    tree.buildIndex();
    size_t idxs[kNearest];
    double dists[kNearest];
    for (auto _ : state) {
        size_t found = 0;
        for (const Pt3d &q : data.queries) {
            const double query[2] = {q.x, q.y};
            nanoflann::KNNResultSet<double> result(kNearest);
            result.init(idxs, dists);
            tree.findNeighbors(result, query, nanoflann::SearchParams());
            found += result.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(Yvd)->Name("PointSearch/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("PointSearch/peer")->Unit(benchmark::kMillisecond);

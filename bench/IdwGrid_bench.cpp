// Inverse-distance weighting of a million scattered points onto a grid of a
// million nodes, classic weights of power 2 over the 16 nearest points,
// against GDAL's gridding with the same weights (invdistnn). GDAL takes the
// nearest points within a radius; at one point per unit area a radius of 6
// holds about 113 points, so both use the same 16. Thread counts 1, 2 and
// one less than the processors: the interpolator picks the last itself; for
// 1 and 2 the benchmark runs its per-location work through the same thread
// manager with the count fixed.
#include "support/BenchSize.h"
#include "zylng/interpolate/InterpIdw.h"
#include "zylng/misc/ThreadMgr.h"

#include <benchmark/benchmark.h>
#include <cpl_conv.h>
#include <gdal_alg.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <thread>

namespace {

struct Data {
    std::vector<Pt3d> pts;
    std::vector<double> x, y, z;
    double extent = 0.0;
    int side = 0;
    std::vector<Pt3d> nodes;
};

const Data &TheData() {
    static const Data data = [] {
        Data d;
        const size_t n = yvd_bench::BenchSize(1000000);
        d.extent = std::sqrt(static_cast<double>(n));
        std::mt19937 random(5);
        std::uniform_real_distribution<double> coord(0.0, d.extent);
        for (size_t i = 0; i < n; ++i) {
            const double x = coord(random), y = coord(random);
            const double z = std::sin(x / 40.0) * 30 + std::cos(y / 25.0) * 20;
            d.pts.emplace_back(x, y, z);
            d.x.push_back(x);
            d.y.push_back(y);
            d.z.push_back(static_cast<float>(z));
        }
        d.side = static_cast<int>(std::sqrt(static_cast<double>(yvd_bench::BenchSize(1000000))));
        // GDAL's nodes: cell centres, rows from the minimum y up.
        const double step = d.extent / d.side;
        for (int row = 0; row < d.side; ++row)
            for (int col = 0; col < d.side; ++col)
                d.nodes.emplace_back((col + 0.5) * step, (row + 0.5) * step, 0.0);
        return d;
    }();
    return data;
}

int MaxThreads() { return std::max(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1); }

// 0: one less than the processors.
int Threads(int a_count) { return a_count > 0 ? a_count : MaxThreads(); }

// Our last grid, to show that both sides compute the same values.
std::vector<float> &OurValues() {
    static std::vector<float> values;
    return values;
}

class NodeLoop : public zyl::ThreadLoop {
  public:
    NodeLoop(zyl::InterpIdw &a_interp, const std::vector<Pt3d> &a_nodes,
             std::vector<float> &a_values)
        : m_interp(a_interp), m_nodes(a_nodes), m_values(a_values) {}
    std::shared_ptr<zyl::ThreadLoop> Clone() const override {
        return std::make_shared<NodeLoop>(m_interp, m_nodes, m_values);
    }
    void ProcessItem() override {
        m_values[CurrentIndex()] = m_interp.InterpToPt(m_nodes[CurrentIndex()]);
    }

  private:
    zyl::InterpIdw &m_interp;
    const std::vector<Pt3d> &m_nodes;
    std::vector<float> &m_values;
};

template <int Count> void Yvd(benchmark::State &state) {
    const Data &data = TheData();
    const auto interp = zyl::InterpIdw::New();
    interp->SetPts(data.pts.data(), data.pts.size(), true);
    std::vector<float> scalars(data.z.begin(), data.z.end());
    interp->SetScalars(scalars.data(), scalars.size());
    interp->SetModifiedShepardWeights(false);
    interp->SetPower(2.0);
    interp->SetSearchOpts(16, false);
    std::vector<float> values(data.nodes.size());
    for (auto _ : state) {
        if (Count == 0) {
            interp->InterpToPts(data.nodes, values);
        } else {
            const auto manager = zyl::ThreadMgr::New();
            manager->SetLoopPrototype(std::make_shared<NodeLoop>(*interp, data.nodes, values));
            manager->SetThreadCount(Threads(Count));
            manager->Run(static_cast<int32_t>(data.nodes.size()));
        }
        benchmark::DoNotOptimize(values.data());
    }
    OurValues() = values;
    state.counters["threads"] = Threads(Count);
}

template <int Count> void Peer(benchmark::State &state) {
    const Data &data = TheData();
    CPLSetConfigOption("GDAL_NUM_THREADS", std::to_string(Threads(Count)).c_str());
    GDALGridInverseDistanceToAPowerNearestNeighborOptions options{};
    options.nSizeOfStructure = sizeof(options);
    options.dfPower = 2.0;
    options.dfRadius = 6.0;
    options.dfSmoothing = 0.0;
    options.nMaxPoints = 16;
    options.nMinPoints = 0;
    options.dfNoDataValue = -9999.0;
    std::vector<float> values(data.nodes.size());
    for (auto _ : state) {
        GDALGridCreate(GGA_InverseDistanceToAPowerNearestNeighbor, &options,
                       static_cast<GUInt32>(data.x.size()), data.x.data(), data.y.data(),
                       data.z.data(), 0.0, data.extent, 0.0, data.extent, data.side, data.side,
                       GDT_Float32, values.data(), nullptr, nullptr);
        benchmark::DoNotOptimize(values.data());
    }
    CPLSetConfigOption("GDAL_NUM_THREADS", nullptr);
    state.counters["threads"] = Threads(Count);
    double largest = 0.0;
    if (OurValues().size() == values.size())
        for (size_t i = 0; i < values.size(); ++i)
            largest = std::max(largest, std::fabs(static_cast<double>(values[i]) - OurValues()[i]));
    state.counters["max_diff"] = largest;
}

} // namespace

// One run each: a run takes seconds, and the workers' time is not the
// calling thread's.
BENCHMARK(Yvd<1>)->Name("IdwGrid/threads:1/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer<1>)->Name("IdwGrid/threads:1/peer")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Yvd<2>)->Name("IdwGrid/threads:2/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer<2>)->Name("IdwGrid/threads:2/peer")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Yvd<0>)->Name("IdwGrid/threads:max/yvd")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer<0>)->Name("IdwGrid/threads:max/peer")->Iterations(1)->Unit(benchmark::kMillisecond);

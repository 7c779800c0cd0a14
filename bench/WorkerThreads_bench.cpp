// A million trivial items through the worker-thread manager, against an
// OpenMP parallel loop over the same items with the same number of threads:
// what the manager's threads, clones and progress monitoring cost.
#include "zylng/misc/ThreadMgr.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <vector>

namespace {

constexpr int itemCount = 1000000;
constexpr int threadCount = 4;

class DoubleLoop : public zyl::ThreadLoopOf<DoubleLoop> {
  public:
    DoubleLoop(const std::vector<double> &a_in, std::vector<double> &a_out)
        : m_in(a_in), m_out(a_out) {}
    std::shared_ptr<zyl::ThreadLoop> Clone() const override {
        return std::make_shared<DoubleLoop>(m_in, m_out);
    }
    void ProcessItem() override {
        const int i = CurrentIndex();
        m_out[i] = m_in[i] * 2.0 + 1.0;
    }

  private:
    const std::vector<double> &m_in;
    std::vector<double> &m_out;
};

std::vector<double> Inputs() {
    std::vector<double> in(itemCount);
    for (int i = 0; i < itemCount; ++i)
        in[i] = i * 0.5;
    return in;
}

void Yvd(benchmark::State &state) {
    const std::vector<double> in = Inputs();
    std::vector<double> out(itemCount);
    for (auto _ : state) {
        const std::shared_ptr<zyl::ThreadMgr> manager = zyl::ThreadMgr::New();
        manager->SetLoopPrototype(DoubleLoop(in, out).Clone());
        manager->SetThreadCount(threadCount);
        manager->Run(itemCount);
        benchmark::DoNotOptimize(out.data());
    }
}

void Peer(benchmark::State &state) {
    const std::vector<double> in = Inputs();
    std::vector<double> out(itemCount);
    for (auto _ : state) {
#pragma omp parallel for num_threads(threadCount) schedule(static)
        for (int i = 0; i < itemCount; ++i)
            out[i] = in[i] * 2.0 + 1.0;
        benchmark::DoNotOptimize(out.data());
    }
}

} // namespace

BENCHMARK(Yvd)->Name("WorkerThreads/yvd")->Unit(benchmark::kMicrosecond);
BENCHMARK(Peer)->Name("WorkerThreads/peer")->Unit(benchmark::kMicrosecond);

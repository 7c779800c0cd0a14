#pragma once
// The frame loop of the drawing benchmarks: one frame first, which lets the
// driver compile its shaders and upload what it keeps, then one per
// iteration, with the frames per second counted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace yvd_bench {

// A frame takes long enough that the default time would measure one or two.
inline double DrawnFramesMinTime() { return std::getenv("YVD_BENCH_SMOKE") ? 1e-6 : 3.0; }

inline void CountFramesPerSecond(benchmark::State &state) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

inline void RunDrawnFrames(benchmark::State &state, const std::function<void()> &drawFrame) {
    drawFrame();
    for (auto _ : state)
        drawFrame();
    CountFramesPerSecond(state);
}

} // namespace yvd_bench

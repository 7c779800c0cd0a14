// Formatting 1e7 doubles as the program writes them (automatic decimals,
// width 15), against std::to_chars's shortest form of the same values.
#include "Shared1/num_util/NumberToString.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace {

const std::vector<double> &Values() {
    static const std::vector<double> values = [] {
        std::vector<double> generated(yvd_bench::BenchSize(10000000));
        unsigned seed = 4242;
        const auto draw = [&seed] {
            seed = seed * 214013u + 2531011u;
            return static_cast<int>((seed >> 16) & 0x7FFF);
        };
        // Values of every magnitude a model file holds, both signs.
        for (double &value : generated)
            value = (draw() - 16384) / 1024.0 * std::pow(10.0, draw() % 19 - 9) + draw() / 32768.0;
        return generated;
    }();
    return values;
}

void Yvd(benchmark::State &state) {
    const std::vector<double> &values = Values(); // generated before the timing
    for (auto _ : state) {
        std::size_t length = 0;
        for (double value : values)
            length += zyl::NumberToStdString(value, -1, 15, 0).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

void Peer(benchmark::State &state) {
    const std::vector<double> &values = Values();
    for (auto _ : state) {
        std::size_t length = 0;
        for (double value : values) {
            char text[32];
            length +=
                static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}

} // namespace

BENCHMARK(Yvd)->Name("NumberFormat/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("NumberFormat/peer")->Unit(benchmark::kMillisecond);

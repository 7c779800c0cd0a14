// The stable sorted order of a column of a million ints (many repeated, as
// type codes and links are), against std::stable_sort of the same keys.
#include "shared/atttable/ColAtt.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

const int kSortRows = static_cast<int>(yvd_bench::BenchSize(1000000));

const std::vector<int> &SortKeys() {
    static const std::vector<int> keys = [] {
        std::mt19937 random(20261217);
        std::uniform_int_distribution<int> value(0, kSortRows / 4);
        std::vector<int> generated(static_cast<size_t>(kSortRows));
        for (int &key : generated)
            key = value(random);
        return generated;
    }();
    return keys;
}

void SortedOrderYvd(benchmark::State &state) {
    zyl::EColAtt column("key", zyl::COLATTINT);
    column.AddData(SortKeys());
    for (auto _ : state) {
        std::vector<int> order = column.GetSortedOrder();
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(SortedOrderYvd)->Name("SortedOrder/yvd")->Unit(benchmark::kMillisecond);

void SortedOrderPeer(benchmark::State &state) {
    for (auto _ : state) {
        std::vector<int> keys = SortKeys();
        std::stable_sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(SortedOrderPeer)->Name("SortedOrder/peer")->Unit(benchmark::kMillisecond);

} // namespace

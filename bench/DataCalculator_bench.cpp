// d1+d2*d3 over three datasets of 1e6 values x 10 time steps through the
// data calculator (on an in-memory dataset list), against std::transform over
// the same arrays.
#include "shared/datasets/DataCalculatorDatasets.h"
#include "support/BenchSize.h"
#include "support/DsMemoryList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

struct DsBenchData {
    DsBenchData() {
        const size_t n = yvd_bench::BenchSize(1000000);
        for (int d = 0; d < 3; ++d) {
            std::vector<std::vector<float>> steps(10, std::vector<float>(n));
            for (size_t k = 0; k < steps.size(); ++k)
                for (size_t i = 0; i < n; ++i)
                    steps[k][i] = static_cast<float>((i * (d + 3) + k) % 1013) * 0.5f;
            list.Add("d" + std::to_string(d + 1), steps, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        }
    }
    yvd_test::DsMemoryList list;
};

DsBenchData &dsBenchData() {
    static DsBenchData data;
    return data;
}

void DsBenchCalculator(benchmark::State &state) {
    DsBenchData &data = dsBenchData();
    const int n = static_cast<int>(yvd_test::DsMemoryList::Of(data.list.First()).values[0].size());
    for (auto _ : state) {
        std::string error;
        zyl::EDataSet *result = nullptr;
        dsComputeDataSet(error, &result, "d1+d2*d3", "result", data.list, n, n);
        if (!error.empty() || !result)
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(result);
        data.list.DeleteDataSet(result);
    }
}

void DsBenchTransform(benchmark::State &state) {
    DsBenchData &data = dsBenchData();
    zyl::EDataSet *d1 = data.list.First();
    zyl::EDataSet *d2 = data.list.Next(d1);
    zyl::EDataSet *d3 = data.list.Next(d2);
    const auto &a = yvd_test::DsMemoryList::Of(d1).values;
    const auto &b = yvd_test::DsMemoryList::Of(d2).values;
    const auto &c = yvd_test::DsMemoryList::Of(d3).values;
    for (auto _ : state) {
        std::vector<std::vector<float>> product(a.size()), sum(a.size());
        for (size_t k = 0; k < a.size(); ++k) {
            product[k].resize(a[k].size());
            std::transform(b[k].begin(), b[k].end(), c[k].begin(), product[k].begin(),
                           [](float x, float y) { return x * y; });
            sum[k].resize(a[k].size());
            std::transform(a[k].begin(), a[k].end(), product[k].begin(), sum[k].begin(),
                           [](float x, float y) { return x + y; });
        }
        benchmark::DoNotOptimize(sum.data());
    }
}

} // namespace

BENCHMARK(DsBenchCalculator)->Name("sum_of_product/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(DsBenchTransform)->Name("sum_of_product/peer")->Unit(benchmark::kMillisecond);

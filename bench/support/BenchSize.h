#pragma once

#include <cstddef>
#include <cstdlib>

namespace yvd_bench {

// The size of a benchmark's generated data. The smoke pass that the tests
// run (YVD_BENCH_SMOKE set) only proves a benchmark starts and runs, so it
// takes a thousandth of the data, at least `minimum`.
inline std::size_t BenchSize(std::size_t full, std::size_t minimum = 100) {
    const char *smoke = std::getenv("YVD_BENCH_SMOKE");
    if (!smoke || !*smoke)
        return full;
    const std::size_t small = full / 1000;
    return small < minimum ? (full < minimum ? full : minimum) : small;
}

} // namespace yvd_bench

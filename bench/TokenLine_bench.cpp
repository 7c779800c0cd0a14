// One line of 1e5 values read token by token: through the line token reader
// (which consumes the line from its front) and through the ASCII reader,
// each against a plain strtod loop over the same text.
#include "Shared1/dataio/EAsciiStreamReader.h"
#include "Shared1/dataio/LineTokenReaders.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

const std::string &Line() {
    static const std::string line = [] {
        std::string text;
        unsigned seed = 777;
        const std::size_t count = yvd_bench::BenchSize(100000);
        for (std::size_t i = 0; i < count; ++i) {
            seed = seed * 214013u + 2531011u;
            text += std::to_string(static_cast<int>((seed >> 16) & 0x7FFF) - 16000);
            text += i % 3 ? ".25 " : ".5, ";
        }
        return text;
    }();
    return line;
}

void Peer(benchmark::State &state) {
    for (auto _ : state) {
        const char *p = Line().c_str();
        double sum = 0.0;
        for (;;) {
            while (*p == ' ' || *p == ',')
                ++p;
            char *end = nullptr;
            const double value = std::strtod(p, &end);
            if (end == p)
                break;
            sum += value;
            p = end;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void LineTokens(benchmark::State &state) {
    for (auto _ : state) {
        CString line(Line());
        double value = 0.0;
        double sum = 0.0;
        while (daReadDoubleFromLine(line, value))
            sum += value;
        benchmark::DoNotOptimize(sum);
    }
}

void AsciiReader(benchmark::State &state) {
    for (auto _ : state) {
        // Only the token reads are timed, not loading the line.
        state.PauseTiming();
        std::istringstream in(Line());
        zyl::EAsciiStreamReader reader(in);
        reader.ReadLine();
        state.ResumeTiming();
        double value = 0.0;
        double sum = 0.0;
        while (reader.ReadDouble(value))
            sum += value;
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(LineTokens)->Name("TokenLine/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("TokenLine/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(AsciiReader)->Name("TokenLineAsciiReader/yvd")->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->Name("TokenLineAsciiReader/peer")->Unit(benchmark::kMillisecond);

// Benchmark main that, after the usual report, prints for every pair of
// benchmarks "<case>/yvd" and "<case>/peer" how many times the peer's time
// ours takes. Ratios travel between machines; absolute times do not.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

class PeerRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            // The name as given, without the suffixes that settings such as
            // a fixed iteration count add.
            const std::string name = run.run_name.function_name;
            const auto slash = name.rfind('/');
            if (slash == std::string::npos)
                continue;
            const std::string side = name.substr(slash + 1);
            auto &pair = m_pairs[name.substr(0, slash)];
            if (side == "yvd")
                pair.first = run.GetAdjustedRealTime();
            else if (side == "peer")
                pair.second = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto &[name, times] : m_pairs)
            if (times.first > 0 && times.second > 0)
                std::printf("ratio %s: yvd/peer = %.3f\n", name.c_str(),
                            times.first / times.second);
    }

  private:
    std::map<std::string, std::pair<double, double>> m_pairs;
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// Parsing a long command line of files and options, against
// boost::program_options on the same argument lists.
#include "source/Main/CommandLine.h"

#include <benchmark/benchmark.h>
#include <boost/program_options.hpp>

#include <string>
#include <vector>

namespace {

std::vector<std::string> GeneratedArguments() {
    std::vector<std::string> arguments{"yvd", "-dm", "gis", "-f"};
    for (int i = 0; i < 200; ++i)
        arguments.push_back("models/model" + std::to_string(i) + ".yvd");
    arguments.push_back("-av");
    for (int i = 0; i < 200; ++i)
        arguments.push_back("super/set" + std::to_string(i) + ".sup");
    return arguments;
}

void Yvd(benchmark::State &state) {
    const std::vector<std::string> arguments = GeneratedArguments();
    for (auto _ : state) {
        frameCommandLineRequests() = {};
        benchmark::DoNotOptimize(frameParseCommandLine(arguments));
    }
}

void Peer(benchmark::State &state) {
    namespace po = boost::program_options;
    const std::vector<std::string> arguments = GeneratedArguments();
    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    po::options_description options;
    options.add_options()("dm", po::value<std::string>())(
        "f", po::value<std::vector<std::string>>()->multitoken())(
        "av", po::value<std::vector<std::string>>()->multitoken());
    for (auto _ : state) {
        po::variables_map values;
        po::store(po::command_line_parser(static_cast<int>(argv.size()), argv.data())
                      .options(options)
                      .style(po::command_line_style::default_style |
                             po::command_line_style::allow_long_disguise)
                      .run(),
                  values);
        benchmark::DoNotOptimize(values);
    }
}

} // namespace

BENCHMARK(Yvd)->Name("CommandLine/yvd");
BENCHMARK(Peer)->Name("CommandLine/peer");

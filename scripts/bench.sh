#!/usr/bin/env bash
# Builds the optimised tree and runs benchmarks. Each benchmark program runs
# its pairs (ours and an outside peer on the same generated data) in one run
# and prints "ratio <case>: yvd/peer = <x>".
#   scripts/bench.sh               every benchmark program
#   scripts/bench.sh CommandLine   one program (bench/CommandLine_bench.cpp)
# Further arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release >/dev/null
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
    programs=("build/release/bench/bench_$1")
    shift
else
    programs=(build/release/bench/bench_*)
fi
for program in "${programs[@]}"; do
    "$program" "$@"
done

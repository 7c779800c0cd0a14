#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer (under ASan and
# UBSan) in build/fuzz and runs them; not part of the normal build or CI.
#   scripts/fuzz.sh                  every target, 60 seconds each
#   scripts/fuzz.sh zip 300          one target for 300 seconds
#   scripts/fuzz.sh all 300          every target for 300 seconds each
# YVD_FUZZ_PARALLEL=n runs n targets at a time (default 1); YVD_FUZZ_ARGS
# adds libFuzzer options. Each target starts from its seeds (fuzz/seeds/) and
# stored failing inputs (fuzz/regressions/) and keeps what it finds in
# build/fuzz/corpus/<target>/. A crash, a hang over 10 seconds or a sanitizer
# report ends the target's run and leaves the input in
# build/fuzz/artifacts/<target>/ and the report in build/fuzz/logs/<target>.log.
# Once the fault is mended, the input joins fuzz/regressions/<target>/, where
# the unit tests replay it through the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-all}
seconds=${2:-60}
parallel=${YVD_FUZZ_PARALLEL:-1}
case "$seconds" in
'' | *[!0-9]*) echo "usage: $0 [target|all] [seconds]" >&2; exit 2 ;;
esac

all=()
for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    all+=("$name")
done
if [ "$target" = all ]; then
    targets=("${all[@]}")
elif [ -f "fuzz/${target}_fuzz.cpp" ]; then
    targets=("$target")
else
    echo "no fuzz target '$target'; there are: ${all[*]}" >&2
    exit 2
fi

scripts/install-deps.sh

# The project's code is instrumented for coverage (fuzzer-no-link, through
# YVD_FUZZ) and the sanitizers; asserts stay on.
build_dir=build/fuzz
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O2 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O2 -g1" \
        -DYVD_FUZZ=ON -DYVD_SANITIZE=ON -DYVD_BUILD_TESTS=OFF -DYVD_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build_dir" --target "${targets[@]/#/fuzz_}" -- -j "$(nproc)"

mkdir -p "$build_dir/logs"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Runs one target; its summary line goes to the log's end.
run() {
    local name=$1
    local corpus=$build_dir/corpus/$name artifacts=$build_dir/artifacts/$name/
    local log=$build_dir/logs/$name.log
    mkdir -p "$corpus" "$artifacts"
    local start=$SECONDS
    local inputs=("$corpus")
    for folder in "fuzz/seeds/$name" "fuzz/regressions/$name"; do
        [ -d "$folder" ] && inputs+=("$folder")
    done
    # Standard output is closed: some readers print what they are asked to.
    # shellcheck disable=SC2086
    if "$build_dir/fuzz/fuzz_$name" "${inputs[@]}" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$artifacts" -close_fd_mask=1 -print_final_stats=1 \
        ${YVD_FUZZ_ARGS:-} >"$log" 2>&1; then
        local result=clean
    else
        local result="FAILED (see $log)"
    fi
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$name: ${runs:-?} executions in $((SECONDS - start)) s, $result" | tee -a "$log"
    [ "$result" = clean ]
}

failed=0
running=0
for name in "${targets[@]}"; do
    if [ "$running" -ge "$parallel" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    run "$name" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"

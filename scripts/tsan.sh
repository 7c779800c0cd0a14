#!/usr/bin/env bash
# Builds the tests of the threaded interpolation and the child-process
# runner with clang and ThreadSanitizer in build/tsan and runs them; not part
# of the normal build or CI. Any data race or lock-order report fails it.
#   scripts/tsan.sh            build and run
#   YVD_TSAN_JOBS=n            parallel build jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build/tsan
jobs=${YVD_TSAN_JOBS:-2}
targets=(test_zylng_interpolate test_Shared1_sys_utils)
filter='InterpIdw*:CRedirect*'

if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DCMAKE_C_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
        -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
        -DYVD_SANITIZE=OFF -DYVD_BUILD_TESTS=ON -DYVD_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build_dir" --target "${targets[@]}" yvd_fake_program -- -j "$jobs"

# A report ends the program with a failing status; the runner's children are
# outside programs and are not watched.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
failed=0
for target in "${targets[@]}"; do
    if ! "$build_dir/tests/$target" --gtest_filter="$filter"; then
        echo "$target: FAILED under ThreadSanitizer" >&2
        failed=1
    fi
done
exit "$failed"

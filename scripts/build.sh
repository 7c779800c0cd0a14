#!/usr/bin/env bash
# Configures and builds one of the two build trees:
#   scripts/build.sh release   the program, optimised       (build/release)
#   scripts/build.sh test      tests under ASan and UBSan   (build/test)
# Further arguments go to the build tool, e.g. a target name.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-release}
shift || true
case "$mode" in
release) options=(-DCMAKE_BUILD_TYPE=Release -DYVD_BUILD_TESTS=OFF -DYVD_BUILD_BENCHMARKS=ON) ;;
test) options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" -DYVD_SANITIZE=ON) ;;
*) echo "usage: $0 release|test [build tool arguments]" >&2; exit 2 ;;
esac

# The compiler cache holds both trees of the whole system, so a warm build
# stays warm; a size the user chose stays.
if [ -z "${CCACHE_MAXSIZE:-}" ] && command -v ccache >/dev/null &&
    ccache --show-config 2>/dev/null | grep -q '^(default) max_size '; then
    export CCACHE_MAXSIZE=40G
fi

build_dir=build/$mode
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja "${options[@]}"
fi
# One job per core: batches are large, and a third job on two cores slows the
# other two by a fifth (ninja's own default runs more jobs than cores).
cmake --build "$build_dir" -- -j "$(nproc)" "$@"

#!/usr/bin/env bash
# What a build cost, read from its .ninja_log:
#   scripts/build-cost.sh [build folder]     (default build/test)
# Prints the serial seconds (every edge's duration added up, compiles and
# links), the number of edges, the serial seconds per 1,000 lines of C++ in
# src/, tests/ and bench/, and the 20 costliest edges. Meaningful for a cold
# build: build a fresh folder with CCACHE_DISABLE=1 so the cache hides
# nothing, and with the machine otherwise quiet.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build/test}
log=$build_dir/.ninja_log
if [ ! -f "$log" ]; then
    echo "no .ninja_log in $build_dir" >&2
    exit 2
fi

lines=$(find "$root/src" "$root/tests" "$root/bench" -type f \
            \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cxx' \) \
            -exec cat {} + | wc -l)

# ninja appends a line per output and build: the newest line of each output
# counts, and the outputs of one edge (same start, end and command hash) count
# once. Each edge becomes "seconds output", costliest first.
edges=$(awk '
    /^#/ { next }
    { newest[$4] = $1 " " $2 " " $5 }
    END {
        for (out in newest) {
            if (newest[out] in seen) continue
            seen[newest[out]] = 1
            split(newest[out], f, " ")
            name = out
            sub(/^.*CMakeFiles\//, "", name)
            sub(/\.dir\//, "/", name)
            printf "%.3f %s\n", (f[2] - f[1]) / 1000, name
        }
    }' "$log" | sort -rn)

awk -v lines="$lines" '
    { total += $1; edges++ }
    $2 ~ /\.o$/ { compile += $1; objects++ }
    END {
        printf "serial seconds:         %.0f (compiles %.0f in %d objects, other edges %.0f)\n",
            total, compile, objects, total - compile
        printf "edges:                  %d\n", edges
        printf "lines of C++:           %d\n", lines
        printf "seconds per 1000 lines: %.2f\n", total / (lines / 1000)
    }' <<<"$edges"
echo "costliest edges (seconds):"
head -20 <<<"$edges" | awk '{ printf "%8.1f  %s\n", $1, $2 }'

#!/usr/bin/env bash
# Installs what is missing, builds the test tree and runs the tests: the gl
# tier needs an X server, so the whole run sits under a private Xvfb with a
# 1920x1080 screen. Arguments go to ctest, e.g. -L unit, or -R to pick test
# programs by name; GTEST_FILTER picks tests within them.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh test
cd build/test
exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 +extension GLX" \
    ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"

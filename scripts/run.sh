#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it with the given
# arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release yvd >/dev/null
exec build/release/yvd "$@"

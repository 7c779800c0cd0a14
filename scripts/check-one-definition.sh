#!/usr/bin/env bash
# Fails when a function or variable is defined in more than one of the layer
# libraries: the loader would quietly use one definition for the callers of
# both. Usage: scripts/check-one-definition.sh <stamp file> <library>...
set -euo pipefail
stamp=$1
shift
twice=$(for library in "$@"; do
    nm -D --defined-only "$library" | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort -u
done | sort | uniq -d)
if [ -n "$twice" ]; then
    echo "Defined in more than one layer library (keep one definition, in the lowest layer that needs it):" >&2
    c++filt <<<"$twice" >&2
    exit 1
fi
touch "$stamp"

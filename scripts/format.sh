#!/usr/bin/env bash
# Formats C++ files with the project's .clang-format.
#   scripts/format.sh            formats the files changed against main (or HEAD)
#   scripts/format.sh FILE...    formats the given files
#   scripts/format.sh --check    fails when any file in src/, tests/, bench/ or fuzz/ is unformatted
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=$(command -v clang-format-14 || command -v clang-format)

cxx_files() { grep -E '\.(cpp|h)$' || true; }

if [ "${1:-}" = "--check" ]; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard src tests bench fuzz | cxx_files)
    [ ${#files[@]} -eq 0 ] && exit 0
    "$clang_format" --dry-run --Werror "${files[@]}"
    exit
fi

if [ $# -gt 0 ]; then
    files=("$@")
else
    base=$(git merge-base HEAD origin/main 2>/dev/null || git rev-parse HEAD 2>/dev/null || true)
    mapfile -t files < <({ [ -n "$base" ] && git diff --name-only --diff-filter=d "$base";
                           git ls-files --others --exclude-standard; } | sort -u | cxx_files)
fi
[ ${#files[@]} -eq 0 ] && exit 0
"$clang_format" -i "${files[@]}"

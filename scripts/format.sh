#!/usr/bin/env bash
# Formats every C and C++ source of the tree with the root .clang-format, or
# with --check names the files that differ from it and fails (CI runs that).
# clang-format 14, Debian 12's, is the reference: other versions format a few
# constructs differently.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')
if [ "${1:-}" != "--check" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! out=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  echo "format: these files differ from .clang-format (run scripts/format.sh):" >&2
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$out" | cut -d: -f1 | sort -u >&2
  exit 1
fi
echo "format: ${#files[@]} files follow .clang-format" >&2

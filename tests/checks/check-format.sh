#!/usr/bin/env bash
# Every C++ source of the tree is formatted by the repository's .clang-format (clang-format 15:
# the first with InsertBraces).
set -euo pipefail
cd "$1"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' | grep -v '^./build')
[ -n "$files" ] || exit 0
bad=$(echo "$files" | xargs clang-format-15 --dry-run 2>&1 | grep -oE '^[^ :]+\.(cpp|h):[0-9]+:' | cut -d: -f1 | sort -u || true)
if [ -n "$bad" ]; then
  echo "not formatted (run clang-format -i):"
  echo "$bad"
  exit 1
fi

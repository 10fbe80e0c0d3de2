#!/usr/bin/env bash
# Fails, naming the lines, when a tracked C++ file differs from what clang-format makes of it
# (the style is .clang-format). Fix with: clang-format -i FILE...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
else
  find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r clang-format --dry-run -Werror
fi
echo "check_format: every C++ file is formatted"

#!/usr/bin/env bash
# Configures and builds into ./build (warnings are errors): everything, or only the targets
# named and what they need (scripts/build.sh cellwright).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DCELLWRIGHT_WERROR=ON >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$root/build" -j "$(nproc)" "${targets[@]}"

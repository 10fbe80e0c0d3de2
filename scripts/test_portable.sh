#!/usr/bin/env bash
# Builds the engine and the command-line tool without vector kernels (CELLWRIGHT_PORTABLE) into
# ./build-portable and runs their tests: the loops other processors run must give the same
# puzzles as the vector kernels (the golden file says which).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build-portable" -DCMAKE_BUILD_TYPE=Release -DCELLWRIGHT_WERROR=ON \
  -DCELLWRIGHT_PORTABLE=ON -DCELLWRIGHT_BUILD_GUI=OFF -DCELLWRIGHT_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-portable" -j "$(nproc)"
cd "$root/build-portable"
ctest --output-on-failure -j "$(nproc)"

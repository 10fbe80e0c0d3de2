#!/usr/bin/env bash
# Configures and builds everything into ./build (warnings are errors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DCELLWRIGHT_WERROR=ON >/dev/null
cmake --build "$root/build" -j "$(nproc)"

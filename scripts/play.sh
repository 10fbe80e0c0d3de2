#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests, no benchmarks), and starts it.
# Arguments go to the game (for example the name of a .sud file to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" cellwright
exec "$root/build/app/cellwright" "$@"

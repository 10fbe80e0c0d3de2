#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game
# (for example the name of a .sud file to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
if [ -x "$root/build/app/cellwright" ]; then
  exec "$root/build/app/cellwright" "$@"
fi
exec "$root/build/tools/cellwright-cli" --help

#!/usr/bin/env bash
# Renders the program's icon, app/icons/cellwright.svg, into the PNG sizes that the package
# installs beside it (needs rsvg-convert from librsvg2-bin). Run it after changing the icon.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$root/packaging/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$root/app/icons/cellwright.svg" \
    -o "$root/packaging/icons/$size.png"
done

#!/usr/bin/env bash
# Builds the Debian package of Cellwright into build-package/, after checking the desktop
# entry and the AppStream record, and checks the package with lintian. Prints the package's path.
# The programs go to /usr/games, where Debian keeps games.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-package"
"$root/scripts/setup.sh" dpkg-dev file lintian desktop-file-utils appstream

cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCELLWRIGHT_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DCELLWRIGHT_BUILD_TESTS=OFF -DCELLWRIGHT_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j "$(nproc)"

desktop-file-validate "$root/packaging/org.cellwright.Cellwright.desktop"
appstreamcli validate --no-net --explain "$out/packaging/org.cellwright.Cellwright.metainfo.xml"

rm -f "$out"/cellwright_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
deb=$(ls "$out"/cellwright_*.deb)
lintian --fail-on error "$deb"
echo "$deb"

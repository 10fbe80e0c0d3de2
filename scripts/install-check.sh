#!/usr/bin/env bash
# Installs a Cellwright package into a fresh Debian chroot (as root) and checks what a user
# meets: the tools and manual pages, the menu entry and the .sud file type, the game opening a
# saved game on a virtual screen, a book made without a display, and a removal that leaves
# nothing behind. Usage: scripts/install-check.sh PACKAGE.deb [EXISTING-CHROOT]
# Without a chroot it makes one with debootstrap and removes it at the end; the screen of the
# game is left in the chroot's /tmp/screen.xwd when a chroot is given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "$1")
target=${2:-}
"$root/scripts/setup.sh" debootstrap

made=""
if [ -z "$target" ]; then
  target=$(mktemp -d /var/tmp/cellwright-check.XXXXXX)
  chmod 755 "$target"  # apt downloads as its own user
  made=$target
  debootstrap --variant=minbase bookworm "$target"
fi
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
  if [ -n "$made" ]; then rm -rf --one-file-system "$made"; fi
}
trap cleanup EXIT
for fs in proc sys dev dev/pts; do
  mount --bind "/$fs" "$target/$fs"
  mounted+=("$target/$fs")
done
cp /etc/resolv.conf "$target/etc/resolv.conf"
cp "$deb" "$target/tmp/cellwright.deb"

cat > "$target/tmp/check.sh" <<'INNER'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
# A user's PATH on Debian, which holds the games.
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
step() { echo "== $*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }
started=()  # the screen and the game, ended on the way out
trap 'if [ ${#started[@]} -gt 0 ]; then kill "${started[@]}" 2>/dev/null || true; fi' EXIT

step "install the package with apt"
apt-get update -q >/dev/null
apt-get install -y -q /tmp/cellwright.deb >/tmp/install.log || { cat /tmp/install.log; exit 1; }
dpkg -L cellwright | sort >/tmp/files
# What a desktop brings along: manual pages, xdg-utils, a screen to show the game on.
apt-get install -y -q man-db xdg-utils libfile-mimeinfo-perl xvfb x11-utils x11-apps \
  >/tmp/extras.log || { cat /tmp/extras.log; exit 1; }

step "cellwright-cli --help and man cellwright-cli"
cellwright-cli --help | grep -q "cellwright-cli book" || fail "--help has no book"
MANPAGER=cat man cellwright-cli | grep -q "make, solve and print" || fail "man cellwright-cli"
MANPAGER=cat man 6 cellwright | grep -q "FILE.sud" || fail "man cellwright"

step "menu entry and file type"
type=application/x-cellwright-game
line=$(cellwright-cli generate --type classic --level 2 --number 42)
read -r number kind level solution puzzle <<<"$line"
columns() {  # grid text: the bounds, then the cells column by column; '.' is 0
  local grid=$1 out="1|9|1|9" x y c
  for x in 0 1 2 3 4 5 6 7 8; do
    for y in 0 1 2 3 4 5 6 7 8; do
      c=${grid:y*9+x:1}
      out+="|${c/./0}"
    done
  done
  printf '%s' "$out"
}
printf 'Sudoku|2.1.0\r\n%s|%s|0|True|False|%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' "$number" "$level" \
  "$kind" "$(columns "$solution")" "$(columns "$puzzle")" "$(columns "$puzzle")" \
  "$(printf '0%.0s' $(seq 4096))" >/tmp/game42.sud
cp /tmp/game42.sud /tmp/game42
[ "$(xdg-mime query filetype /tmp/game42.sud)" = "$type" ] || fail "the .sud glob"
[ "$(xdg-mime query filetype /tmp/game42)" = "$type" ] || fail "the Sudoku| magic"
[ "$(xdg-mime query default "$type")" = org.cellwright.Cellwright.desktop ] ||
  fail "no default application for $type"
ls /usr/share/icons/hicolor/scalable/apps/org.cellwright.Cellwright.svg >/dev/null

step "xdg-open /tmp/game42.sud on a virtual screen, as a file manager's double-click does"
Xvfb :57 -screen 0 1024x768x24 >/dev/null 2>&1 &
started+=($!)
sleep 2
DISPLAY=:57 xdg-open /tmp/game42.sud >/tmp/game.log 2>&1 &
started+=($!)
# A first start builds the font cache, which takes a while.
window=""
for _ in $(seq 60); do
  sleep 1
  DISPLAY=:57 xwininfo -root -tree >/tmp/windows 2>/dev/null || continue
  window=$(awk '/"Cellwright/ { print $1; exit }' /tmp/windows)
  if [ -n "$window" ]; then break; fi
done
[ -n "$window" ] || { cat /tmp/game.log; fail "no game window"; }
sleep 3  # time for a message about the file to come up
DISPLAY=:57 xwininfo -root -tree >/tmp/windows
grep '"' /tmp/windows | grep -v "has no name" || true
DISPLAY=:57 xwd -root -silent >/tmp/screen.xwd
game=$(DISPLAY=:57 xprop -id "$window" _NET_WM_PID | awk '{print $3}')
started+=("$game")
command=$(tr '\0' ' ' <"/proc/$game/cmdline")
[[ "$command" == *"cellwright /tmp/game42.sud " ]] || fail "the game was started as $command"
# The game's messages are titled "Sudoku": one open now says the file did not load. The other
# checks still run; this one fails at the end.
unloaded=""
if grep -q '"Sudoku"' /tmp/windows; then unloaded="the game answered the saved game with a message"; fi
kill "${started[@]}" 2>/dev/null || true
started=()

step "cellwright-cli book without a display"
(unset DISPLAY WAYLAND_DISPLAY; cellwright-cli book --type classic --level 4 --number 1 \
  --count 12 --per-page 6 -o /tmp/book.pdf)
[ "$(head -c 5 /tmp/book.pdf)" = "%PDF-" ] || fail "no PDF"

step "remove the package"
apt-get purge -y -q cellwright >/dev/null
left=$(while read -r f; do if [ -f "$f" ] || [ -L "$f" ]; then echo "$f"; fi; done </tmp/files)
[ -z "$left" ] || fail "left behind: $left"
[ -z "$(xdg-mime query default "$type")" ] || fail "the file type still opens the game"
[ -z "$unloaded" ] || fail "$unloaded (the screen is in the chroot's /tmp/screen.xwd)"
echo "all checks passed"
INNER
chroot "$target" /bin/bash /tmp/check.sh

#!/usr/bin/env bash
# Regenerates tests/data/golden_games.txt: games of both types at every level and many numbers,
# and solve answers (unique, several and no solutions), as cellwright-cli prints them.
# tests/cli/golden_games_test.cpp replays every command in it and expects the same lines, so a
# change that alters a single puzzle or answer fails. Run this only when such a change is meant:
#
#   scripts/golden_games.sh [CELLWRIGHT_CLI]    # default build/tools/cellwright-cli
#
# File format: "$ <arguments>" starts a command, "< <line>" is a line of its standard input,
# every other line after it is a line of its standard output; '#' lines at the top are comments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/tools/cellwright-cli}
target=$root/tests/data/golden_games.txt
[ -x "$cli" ] || { echo "golden_games: build $cli first (scripts/build.sh cellwright-cli)" >&2; exit 1; }

generate() {
  echo "\$ generate $*"
  "$cli" generate "$@"
}

# Puzzles derived from generated games: the puzzle itself (one solution), the puzzle with its
# first six givens taken away (usually several) and with a wrong value in its first empty cell
# (none, since the puzzle's only solution does not hold it).
derived() {
  "$cli" generate "$@" | awk '{
    symbols = $2 == 1 ? "123456789" : "0123456789ABCDEF"
    n = length(symbols); solution = $4; puzzle = $5
    print puzzle
    several = puzzle; taken = 0
    for (i = 1; i <= length(several) && taken < 6; ++i)
      if (substr(several, i, 1) != ".") { several = substr(several, 1, i - 1) "." substr(several, i + 1); ++taken }
    print several
    i = index(puzzle, ".")
    wrong = substr(symbols, index(symbols, substr(solution, i, 1)) % n + 1, 1)
    print substr(puzzle, 1, i - 1) wrong substr(puzzle, i + 1)
  }'
}

solve() {
  local input=$1
  echo "\$ solve"
  sed 's/^/< /' <<<"$input"
  "$cli" solve <<<"$input"
}

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
{
  echo "# Written by scripts/golden_games.sh; see there before changing anything here."
  for level in 0 1 2 3 4; do
    generate --type classic --level "$level" --number 1 --count 60
  done
  for level in 0 1 2 3; do
    generate --type super --level "$level" --number 1 --count 12
  done
  # Super "Devious" game 10 takes most of a second; the others a fraction.
  generate --type super --level 4 --number 1 --count 9
  generate --type super --level 4 --number 11
  for type in classic super; do
    for level in 0 4; do
      for number in 1234567 9999999 2147483647; do
        generate --type "$type" --level "$level" --number "$number"
      done
    done
  done
  solve "$(derived --type classic --level 4 --number 1 --count 20
           derived --type classic --level 1 --number 100 --count 5
           derived --type super --level 3 --number 1 --count 5
           derived --type super --level 0 --number 77 --count 2
           printf '%81s\n%256s\n' '' '' | tr ' ' '.'
           printf '55%79s\n' '' | tr ' ' '.')"
} >"$tmp"
chmod 644 "$tmp"
mv "$tmp" "$target"
trap - EXIT
echo "golden_games: wrote $target"

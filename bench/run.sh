#!/usr/bin/env bash
# Builds cellwright_bench in Release, runs it, then times QQwing on the same puzzle sets in the
# same run and prints how the two compare, and how the engine stands against its speed goals.
# Last, cellwright_window_bench times New Game in the main window against the engine alone.
# Arguments go to cellwright_bench (for example --benchmark_filter=CheckAndSolve); the window
# benchmark takes its own when run by hand.
# CELLWRIGHT_DATA names the folder of the public puzzle sets (default: ../shared/data beside the
# repository); CELLWRIGHT_BENCH_BUILD the build folder (default: build-bench in the repository).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${CELLWRIGHT_DATA:-$root/../shared/data}
build=${CELLWRIGHT_BENCH_BUILD:-$root/build-bench}
sets=(17-clue top1465 forum-hardest-1106)

"$root/scripts/setup.sh" qqwing
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCELLWRIGHT_BUILD_GUI=ON \
  -DCELLWRIGHT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target cellwright_bench cellwright_window_bench >/dev/null

results=$(mktemp)
puzzles=$(mktemp)
trap 'rm -f "$results" "$puzzles"' EXIT

echo "machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p')"
"$build/bench/cellwright_bench" --data="$data" "$@" | tee "$results"

# CPU time (user + system) of a command in microseconds, like the engine's per-item CPU times,
# so that other work on a shared machine counts against neither side.
time_us() {
  local TIMEFORMAT='%3U %3S' times
  times=$({ time "$@" >/dev/null; } 2>&1)
  awk -v t="$times" 'BEGIN { split(t, f, " "); printf "%d", (f[1] + f[2]) * 1e6 }'
}

echo
echo "$(qqwing --version | head -1), CPU time of the whole command divided by the count"
for set in "${sets[@]}"; do
  grep -v -e '^#' -e '^[[:space:]]*$' "$data/$set.txt" >"$puzzles"
  n=$(wc -l <"$puzzles")
  us=$(time_us qqwing --solve --count-solutions <"$puzzles")
  awk -v s="$set" -v n="$n" -v us="$us" \
    'BEGIN { printf "qqwing  solve_us/%-20s %6d %10.3f\n", s, n, us / n }' | tee -a "$results"
done
for difficulty in any expert; do
  n=200
  [ "$difficulty" = expert ] && n=50
  us=$(time_us qqwing --generate "$n" --difficulty "$difficulty" --one-line)
  awk -v d="$difficulty" -v n="$n" -v us="$us" \
    'BEGIN { printf "qqwing  generate_ms/%-17s %6d %10.3f\n", d, n, us / n / 1000 }' |
    tee -a "$results"
done

echo
awk '
  $1 == "summary" { mean[$2] = $4; median[$2] = $5 }
  $1 == "qqwing"  { qq[$2] = $4 }
  # Whole passes over a set: the per_puzzle counter, in seconds with an SI prefix.
  $1 ~ /^CountSolutions\/[^\/]+$/ && match($0, /per_puzzle=[0-9.]+[munk]?/) {
    split($1, name, "/")
    value = substr($0, RSTART + 11, RLENGTH - 11)
    scale = 1e6
    if (value ~ /m$/) scale = 1e3
    if (value ~ /u$/) scale = 1
    if (value ~ /n$/) scale = 1e-3
    passes[name[2]] = value * scale
  }
  function row(what, ours, other, goal) {
    if (ours == "" || other == "") return
    printf "%-50s %10.3f %10.3f %8.3f   %s\n", what, ours, other, ours / other, goal
  }
  END {
    printf "%-50s %10s %10s %8s   %s\n", "comparison", "cellwright", "other", "ratio", "goal"
    n = split("17-clue top1465 forum-hardest-1106", set, " ")
    for (i = 1; i <= n; i++)
      row("CheckAndSolve " set[i] " mean us vs qqwing", mean["solve_us/" set[i]],
          qq["solve_us/" set[i]], "ratio <= 0.333")
    split("3.3 8.7 78.7", tdoku, " ")  # tdoku on this kind of machine, us per puzzle
    for (i = 1; i <= n; i++) {
      row("CountSolutions " set[i] " mean us vs qqwing", passes[set[i]], qq["solve_us/" set[i]],
          "")
      row("CountSolutions " set[i] " mean us vs tdoku", passes[set[i]], tdoku[i], "")
      row("CountSolutions " set[i] " mean us vs goal", passes[set[i]], 1.5 * tdoku[i],
          "ratio <= 1 (1.5 x tdoku)")
    }
    row("classic Devious median ms vs qqwing any", median["generate_ms/classic/4"],
        qq["generate_ms/any"], "")
    row("classic Devious median ms vs qqwing expert", median["generate_ms/classic/4"],
        qq["generate_ms/expert"], "")
    row("classic Devious median ms vs goal", median["generate_ms/classic/4"], 0.3, "ratio <= 1")
    row("super Devious median ms vs goal", median["generate_ms/super/4"], 8, "ratio <= 1")
  }' "$results"

echo
"$build/bench/cellwright_window_bench"

# How often a random New Game finds the next game made in the background ready (README.md,
# "The next game in the background").
echo
cmake --build "$build" -j2 --target cellwright_next_game_bench >/dev/null
"$build/bench/cellwright_next_game_bench"

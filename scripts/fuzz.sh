#!/usr/bin/env bash
# Fuzzes the saved-game reader for a bounded time: scripts/fuzz.sh [SECONDS] (default 600).
#
# Builds fuzz/saved_game_fuzzer with clang, libFuzzer and the address and undefined-behaviour
# sanitizers in build-fuzz/ (never part of the normal build), starts from the saved games in
# tests/data/saved_games/ and prints how many inputs it ran. An input that breaks the reader is
# written to build-fuzz/findings/; copy it into tests/data/saved_games/ so that the corpus test
# (tests/play/saved_game_corpus_test.cpp) keeps it fixed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}

# The fuzzer's own packages, beside those of the normal build.
"$root/scripts/setup.sh" clang libclang-rt-14-dev

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCELLWRIGHT_FUZZ=ON -DCELLWRIGHT_BUILD_GUI=OFF -DCELLWRIGHT_BUILD_TESTS=OFF \
  -DCELLWRIGHT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target saved_game_fuzzer

# The fuzzer adds what it learns to a working corpus; the checked-in seeds stay as they are.
mkdir -p "$build/corpus" "$build/findings"
cp "$root"/tests/data/saved_games/*.sud "$build/corpus/"
log="$build/fuzz.log"
status=0
"$build/fuzz/saved_game_fuzzer" "$build/corpus" -max_total_time="$seconds" -max_len=16384 \
  -dict="$root/fuzz/saved_game.dict" \
  -artifact_prefix="$build/findings/" -print_final_stats=1 2>"$log" || status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log" >&2
  echo "fuzz: the reader failed after ${runs:-?} runs; the input is in $build/findings/" >&2
  exit "$status"
fi
echo "fuzz: ${runs} runs in ${seconds} s without a finding (log: $log)"

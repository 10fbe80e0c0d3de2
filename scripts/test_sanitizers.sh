#!/usr/bin/env bash
# Builds and runs the tests under the sanitizers, each in a build folder of its own:
#   address    every test with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)
#   thread     the tests of the code that runs threads, with ThreadSanitizer (build-tsan):
#              the command-line tool and its ordered runner, the engine, and the window's
#              puzzle maker
# With no argument, both. Any report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(address thread)

configure() {
  local dir=$1 flags=$2
  cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCELLWRIGHT_WERROR=ON \
    -DCELLWRIGHT_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
}

for kind in "${kinds[@]}"; do
  case $kind in
    address)
      # float-cast-overflow is not part of GCC's -fsanitize=undefined.
      configure build-asan \
        "-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
      cmake --build "$root/build-asan" -j "$(nproc)"
      (cd "$root/build-asan" &&
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
      ;;
    thread)
      configure build-tsan "-fsanitize=thread"
      cmake --build "$root/build-tsan" -j "$(nproc)" --target cellwright-cli cli_tests flow_tests
      for tests in tests/cli/cli_tests tests/flow/flow_tests; do
        (cd "$root/build-tsan/$(dirname $tests)" &&
          TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" QT_QPA_PLATFORM=offscreen \
          "./$(basename $tests)")
      done
      ;;
    *)
      echo "test_sanitizers: unknown kind '$kind' (address or thread)" >&2
      exit 2
      ;;
  esac
done

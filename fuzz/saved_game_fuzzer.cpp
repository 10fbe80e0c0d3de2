// libFuzzer target for the saved-game reader; run it with scripts/fuzz.sh.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/saved_game_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failed =
      cw::CheckSavedGame(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!failed.empty()) {
    std::fprintf(stderr, "saved-game check failed: %s\n", failed.c_str());
    std::abort();
  }
  return 0;
}

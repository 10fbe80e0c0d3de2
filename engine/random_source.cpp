#include "engine/random_source.h"

#include <chrono>
#include <random>
#include <utility>

namespace cw {

void RandomSource::RandomizeFromClock() {
  std::random_device device;
  const auto ticks =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  state_ = ticks ^ (static_cast<uint64_t>(device()) << 32) ^ device();
}

namespace {

// Each draw depends only on the state at its own position in the stream, so a batch is a
// loop without carried dependencies; on x86-64 it is also built for AVX-512 and chosen at
// run time, since the shuffles of the search spend most of their time here.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define CW_DRAW_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define CW_DRAW_CLONES
#endif

CW_DRAW_CLONES void DrawBatch(uint64_t state, uint64_t n, int count, uint8_t* out) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC ivdep
#endif
  for (int i = 0; i < count; ++i) {
    uint64_t z = state + static_cast<uint64_t>(i + 1) * RandomSource::kGamma;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    out[i] = static_cast<uint8_t>(((z >> 40) * n) >> 24);
  }
}

}  // namespace

void RandomSource::DrawBelow(uint32_t n, int count, uint8_t* out) {
  DrawBatch(state_, n, count, out);
  Skip(static_cast<uint64_t>(count));
}

void ShuffleList(RandomSource& random, int* list, int n) {
  const auto size = static_cast<uint32_t>(n);
  for (int i = 1; i <= n; ++i) {
    const int j = static_cast<int>(random.Below(size)) + 1;
    std::swap(list[i], list[j]);
  }
}

}  // namespace cw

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

void ShuffleList(RandomSource& random, int* list, int n) {
  const auto size = static_cast<uint32_t>(n);
  for (int i = 1; i <= n; ++i) {
    const int j = static_cast<int>(random.Below(size)) + 1;
    std::swap(list[i], list[j]);
  }
}

}  // namespace cw

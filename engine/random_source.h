// The game-number random source: a SplitMix64 stream.
//
// Every draw advances the state by the constant kGamma, so a run of draws can be skipped in
// one step. Reseeding with a game number always gives the same stream, in every build.
#pragma once

#include <cstdint>

namespace cw {

class RandomSource {
 public:
  static constexpr uint64_t kGamma = 0x9E3779B97F4A7C15ull;

  // Sets the state to the seed (a game number reseeds this way).
  void Randomize(uint64_t seed) { state_ = seed; }
  // Seeds from the clock mixed with a non-deterministic source, so runs differ.
  void RandomizeFromClock();

  uint64_t Next() {
    state_ += kGamma;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A value in [0, 1) with 24 bits of precision.
  double Rnd() { return static_cast<double>(Next() >> 40) / 16777216.0; }
  // Int(Rnd() * n) computed exactly in integers: 0..n-1.
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(((Next() >> 40) * n) >> 24); }
  // Fills out[0..count-1] with Below(n) for the next count draws, as count calls would.
  // n is at most 256.
  void DrawBelow(uint32_t n, int count, uint8_t* out);
  // Advances the stream as if `draws` values had been drawn.
  void Skip(uint64_t draws) { state_ += draws * kGamma; }

  uint64_t State() const { return state_; }

 private:
  uint64_t state_ = 0;
};

// Permutes list[0..n-1] in place: for i = 0..n-1, swap the entries at i and at a position drawn
// from the whole list, Below(n). One draw per position, in order.
void ShuffleList(RandomSource& random, int* list, int n);

}  // namespace cw

// Four 32-bit lanes worked on together (internal to the engine): the Classic counter keeps a
// value's three bands in lanes 0..2 and lane 3 spare. SSE2 where the build has it, plain loops
// elsewhere; both give the same bits.
#pragma once

#include <array>
#include <cstdint>

#include "engine/vector_support.h"

#ifdef CW_HAVE_SSE2
#include <emmintrin.h>
#endif

namespace cw::detail {

#ifdef CW_HAVE_SSE2

class BandLanes {
 public:
  BandLanes() = default;
  static BandLanes Load(const std::array<uint32_t, 4>& words) {
    return BandLanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words.data())));
  }
  static BandLanes All(uint32_t word) { return BandLanes(_mm_set1_epi32(static_cast<int>(word))); }

  std::array<uint32_t, 4> Words() const {
    std::array<uint32_t, 4> words;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words.data()), v_);
    return words;
  }
  uint32_t Lane(int i) const { return Words()[static_cast<size_t>(i)]; }

  friend BandLanes operator&(BandLanes a, BandLanes b) {
    return BandLanes(_mm_and_si128(a.v_, b.v_));
  }
  friend BandLanes operator|(BandLanes a, BandLanes b) {
    return BandLanes(_mm_or_si128(a.v_, b.v_));
  }
  friend BandLanes operator+(BandLanes a, BandLanes b) {
    return BandLanes(_mm_add_epi32(a.v_, b.v_));
  }
  friend BandLanes operator-(BandLanes a, BandLanes b) {
    return BandLanes(_mm_sub_epi32(a.v_, b.v_));
  }
  BandLanes& operator&=(BandLanes b) { return *this = *this & b; }
  BandLanes& operator|=(BandLanes b) { return *this = *this | b; }
  // a & ~b
  friend BandLanes AndNot(BandLanes a, BandLanes b) {
    return BandLanes(_mm_andnot_si128(b.v_, a.v_));
  }

  template <int N>
  BandLanes Shr() const {
    return BandLanes(_mm_srli_epi32(v_, N));
  }
  template <int N>
  BandLanes Shl() const {
    return BandLanes(_mm_slli_epi32(v_, N));
  }
  // Lanes 0..2 turned by one (lane i gets lane i + 1) or two; lane 3 stays.
  BandLanes NextBand() const { return BandLanes(_mm_shuffle_epi32(v_, _MM_SHUFFLE(3, 0, 2, 1))); }
  BandLanes BandAfterNext() const {
    return BandLanes(_mm_shuffle_epi32(v_, _MM_SHUFFLE(3, 1, 0, 2)));
  }

  friend bool operator==(BandLanes a, BandLanes b) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(a.v_, b.v_)) == 0xFFFF;
  }
  bool AnyLaneZero() const {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(v_, _mm_setzero_si128())) != 0;
  }
  bool IsZero() const {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(v_, _mm_setzero_si128())) == 0xFFFF;
  }

 private:
  explicit BandLanes(__m128i v) : v_(v) {}
  __m128i v_;
};

#else

class BandLanes {
 public:
  BandLanes() = default;
  static BandLanes Load(const std::array<uint32_t, 4>& words) { return BandLanes(words); }
  static BandLanes All(uint32_t word) { return BandLanes({word, word, word, word}); }

  std::array<uint32_t, 4> Words() const { return w_; }
  uint32_t Lane(int i) const { return w_[static_cast<size_t>(i)]; }

  friend BandLanes operator&(BandLanes a, BandLanes b) {
    return Each(a, b, [](uint32_t x, uint32_t y) { return x & y; });
  }
  friend BandLanes operator|(BandLanes a, BandLanes b) {
    return Each(a, b, [](uint32_t x, uint32_t y) { return x | y; });
  }
  friend BandLanes operator+(BandLanes a, BandLanes b) {
    return Each(a, b, [](uint32_t x, uint32_t y) { return x + y; });
  }
  friend BandLanes operator-(BandLanes a, BandLanes b) {
    return Each(a, b, [](uint32_t x, uint32_t y) { return x - y; });
  }
  BandLanes& operator&=(BandLanes b) { return *this = *this & b; }
  BandLanes& operator|=(BandLanes b) { return *this = *this | b; }
  friend BandLanes AndNot(BandLanes a, BandLanes b) {
    return Each(a, b, [](uint32_t x, uint32_t y) { return x & ~y; });
  }

  template <int N>
  BandLanes Shr() const {
    return Each(*this, *this, [](uint32_t x, uint32_t) { return x >> N; });
  }
  template <int N>
  BandLanes Shl() const {
    return Each(*this, *this, [](uint32_t x, uint32_t) { return x << N; });
  }
  BandLanes NextBand() const { return BandLanes({w_[1], w_[2], w_[0], w_[3]}); }
  BandLanes BandAfterNext() const { return BandLanes({w_[2], w_[0], w_[1], w_[3]}); }

  friend bool operator==(BandLanes a, BandLanes b) { return a.w_ == b.w_; }
  bool AnyLaneZero() const { return !w_[0] || !w_[1] || !w_[2] || !w_[3]; }
  bool IsZero() const { return (w_[0] | w_[1] | w_[2] | w_[3]) == 0; }

 private:
  explicit BandLanes(const std::array<uint32_t, 4>& w) : w_(w) {}
  template <class Op>
  static BandLanes Each(BandLanes a, BandLanes b, Op op) {
    return BandLanes(
        {op(a.w_[0], b.w_[0]), op(a.w_[1], b.w_[1]), op(a.w_[2], b.w_[2]), op(a.w_[3], b.w_[3])});
  }
  std::array<uint32_t, 4> w_{};
};

#endif

}  // namespace cw::detail

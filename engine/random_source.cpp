#include "engine/random_source.h"

#include <chrono>
#include <random>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace cw {

void RandomSource::RandomizeFromClock() {
  std::random_device device;
  const auto ticks =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  state_ = ticks ^ (static_cast<uint64_t>(device()) << 32) ^ device();
}

namespace {

constexpr uint64_t kMix1 = 0xBF58476D1CE4E5B9ull;
constexpr uint64_t kMix2 = 0x94D049BB133111EBull;

// Each draw depends only on the state at its own position in the stream, so a batch is a
// loop without carried dependencies. Below(n) keeps the top 24 bits of Next(), which the last
// step of the mix (z ^= z >> 31) leaves alone, so the batch stops before it.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define CW_DRAW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define CW_DRAW_CLONES
#endif

CW_DRAW_CLONES void DrawBatch(uint64_t state, uint64_t n, int count, uint8_t* out) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC ivdep
#endif
  for (int i = 0; i < count; ++i) {
    uint64_t z = state + static_cast<uint64_t>(i + 1) * RandomSource::kGamma;
    z = (z ^ (z >> 30)) * kMix1;
    z = (z ^ (z >> 27)) * kMix2;
    out[i] = static_cast<uint8_t>(((z >> 40) * n) >> 24);
  }
}

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define CW_HAVE_AVX512_DRAWS 1
// GCC 12 warns about the deliberately undefined vectors inside its own AVX-512 headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Eight draws a step with 64-bit lane multiplies; the search draws 81 or 256 values a level.
__attribute__((target("avx512f,avx512dq,avx512bw,avx512vl"))) void DrawBatchAvx512(uint64_t state,
                                                                                   uint32_t n,
                                                                                   int count,
                                                                                   uint8_t* out) {
  const __m512i step = _mm512_set1_epi64(static_cast<long long>(8 * RandomSource::kGamma));
  const __m512i mix1 = _mm512_set1_epi64(static_cast<long long>(kMix1));
  const __m512i mix2 = _mm512_set1_epi64(static_cast<long long>(kMix2));
  const __m512i range = _mm512_set1_epi64(n);
  __m512i z0 = _mm512_add_epi64(
      _mm512_set1_epi64(static_cast<long long>(state)),
      _mm512_mullo_epi64(_mm512_set_epi64(8, 7, 6, 5, 4, 3, 2, 1),
                         _mm512_set1_epi64(static_cast<long long>(RandomSource::kGamma))));
  for (int i = 0; i < count; i += 8) {
    __m512i z = z0;
    z0 = _mm512_add_epi64(z0, step);
    z = _mm512_mullo_epi64(_mm512_xor_si512(z, _mm512_srli_epi64(z, 30)), mix1);
    z = _mm512_mullo_epi64(_mm512_xor_si512(z, _mm512_srli_epi64(z, 27)), mix2);
    const __m512i below = _mm512_srli_epi64(_mm512_mul_epu32(_mm512_srli_epi64(z, 40), range), 24);
    // The narrowing store with a mask is slow on some processors; narrow in a register.
    const __m128i bytes = _mm512_cvtepi64_epi8(below);
    const int left = count - i;
    if (left >= 8)
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), bytes);
    else
      _mm_mask_storeu_epi8(out + i, static_cast<__mmask16>((1u << left) - 1), bytes);
  }
}
#pragma GCC diagnostic pop

bool HasAvx512() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
         __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}
const bool kHasAvx512 = HasAvx512();
#endif

}  // namespace

void RandomSource::DrawBelow(uint32_t n, int count, uint8_t* out) {
#ifdef CW_HAVE_AVX512_DRAWS
  if (kHasAvx512)
    DrawBatchAvx512(state_, n, count, out);
  else
#endif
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

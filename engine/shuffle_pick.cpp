#include "engine/shuffle_pick.h"

#include <bit>
#include <cstring>
#include <utility>

#include "engine/vector_support.h"

#ifdef CW_HAVE_SSE2
#include <emmintrin.h>
#endif

namespace cw::detail {
namespace {

// Step i of the shuffle (0-based) swaps positions i and d[i]. Applying all the swaps is a chain
// of dependent loads and stores through the list, so on a long list, when few cells are chosen
// each one is followed through the steps that move it, and when many are, the contents of the
// first positions are traced back; the steps that touch a position are found by comparing the
// draws 64 at a time, a quarter of a Super shuffle.
constexpr int kChunk = 64;
constexpr int kNone = -1;

struct Draws {
  alignas(16) std::array<uint8_t, kMaxCells + kChunk> d;
  int cells;

  Draws(RandomSource& random, int n) : cells(n) {
    // Past the last draw comes a value no position has, so whole chunks can be compared.
    std::memset(d.data() + (n / kChunk) * kChunk, 0xFF, kChunk);
    random.DrawBelow(static_cast<uint32_t>(n), n, d.data());
  }

  // Bit i set when draw 64 * chunk + i equals q.
  uint64_t Hits(int chunk, int q) const {
    const uint8_t* p = d.data() + chunk * kChunk;
    uint64_t bits = 0;
#ifdef CW_HAVE_SSE2
    const __m128i key = _mm_set1_epi8(static_cast<char>(q));
    for (int i = 0; i < kChunk / 16; ++i) {
      const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, key)));
      bits |= static_cast<uint64_t>(hits) << (16 * i);
    }
#else
    for (int i = 0; i < kChunk; ++i) bits |= static_cast<uint64_t>(p[i] == q) << i;
#endif
    return bits;
  }

  // The first step from s to last that draws q, or kNone.
  int FirstHit(int q, int s, int last) const {
    if (s > last) return kNone;
    int chunk = s / kChunk;
    const int lastChunk = last / kChunk;
    uint64_t m = Hits(chunk, q) & (~uint64_t{0} << (s % kChunk));
    while (m == 0) {
      if (++chunk > lastChunk) return kNone;
      m = Hits(chunk, q);
    }
    const int hit = chunk * kChunk + std::countr_zero(m);
    return hit <= last ? hit : kNone;
  }

  // The last step before s that draws q, or kNone.
  int LastHit(int q, int s) const {
    if (s <= 0) return kNone;
    int chunk = (s - 1) / kChunk;
    uint64_t m = Hits(chunk, q) & (~uint64_t{0} >> (kChunk - 1 - (s - 1) % kChunk));
    while (m == 0) {
      if (--chunk < 0) return kNone;
      m = Hits(chunk, q);
    }
    return chunk * kChunk + static_cast<int>(std::bit_width(m)) - 1;
  }
};

bool Has(const CellBits& bits, int cell) {
  return (bits[cell >> 6] >> (cell & 63)) & 1;
}

// Follows each chosen cell forward. A cell at pos moves at its own step (to d[pos]) or at an
// earlier step e that draws pos (to e), so only the draws before its own step are searched.
// Once its own step is behind it, it only moves to steps still ahead, that is upwards, so it
// cannot end before a cell already placed earlier.
int Forward(const Draws& draws, const CellBits& chosen) {
  int best = draws.cells, bestCell = kNone;
  for (int w = 0; w < static_cast<int>(chosen.size()); ++w) {
    for (uint64_t rest = chosen[w]; rest != 0; rest &= rest - 1) {
      const int cell = w * 64 + std::countr_zero(rest);
      int pos = cell, s = 0;  // s: the first step not applied yet
      for (;;) {
        if (pos >= s) {
          const int hit = draws.FirstHit(pos, s, pos - 1);
          s = hit == kNone ? pos + 1 : hit + 1;
          pos = hit == kNone ? draws.d[pos] : hit;
        } else {
          if (pos >= best) break;
          const int hit = draws.FirstHit(pos, s, draws.cells - 1);
          if (hit == kNone) break;
          pos = hit;
          s = hit + 1;
        }
      }
      if (pos < best) best = pos, bestCell = cell;
    }
  }
  return bestCell;
}

// Traces back what ends at positions 0, 1, ... until a chosen cell does. Before step s, pos
// holds what the last step touching it brought: from d[pos] at its own step, from position e
// at a step e that drew pos; untouched, its own cell.
int Backward(const Draws& draws, const CellBits& chosen) {
  for (int p = 0;; ++p) {
    int pos = p, s = draws.cells;
    for (;;) {
      const int hit = draws.LastHit(pos, s);
      if (pos < s && pos >= hit) {
        s = pos;
        pos = draws.d[pos];
      } else if (hit != kNone) {
        pos = hit;
        s = hit;
      } else {
        break;
      }
    }
    if (Has(chosen, pos)) return pos;
  }
}

struct Identity {
  std::array<uint8_t, kMaxCells> cells{};
  constexpr Identity() {
    for (int i = 0; i < kMaxCells; ++i) cells[i] = static_cast<uint8_t>(i);
  }
};
constexpr Identity kIdentity;

// A swap moves what two positions hold whatever it is, so the swaps of a stretch of steps
// applied to the identity say where the list before them is read from: with the steps split in
// four stretches whose swaps applied to the identity give lists a, b, c and e, the cell at p
// ends up a[b[c[e[p]]]]. The four stretches are four chains of dependent loads and stores that
// run side by side, each a quarter as long as the chain of every swap applied to one list.
int ApplySwaps(const Draws& draws, const CellBits& chosen) {
  constexpr int kStretches = 4;
  std::array<std::array<uint8_t, kMaxCells>, kStretches> lists;
  for (auto& list : lists) list = kIdentity.cells;
  const uint8_t* d = draws.d.data();
  const int length = draws.cells / kStretches;
  for (int i = 0; i < length; ++i) {
    for (int k = 0; k < kStretches; ++k) {
      const int step = k * length + i;
      std::swap(lists[k][step], lists[k][d[step]]);
    }
  }
  for (int step = kStretches * length; step < draws.cells; ++step)
    std::swap(lists[kStretches - 1][step], lists[kStretches - 1][d[step]]);
  for (int p = 0;; ++p) {
    int cell = p;
    for (int k = kStretches - 1; k >= 0; --k) cell = lists[k][cell];
    if (Has(chosen, cell)) return cell;
  }
}

}  // namespace

int FirstShuffled(RandomSource& random, int cells, const CellBits& chosen, int count) {
  if (count == 1) {
    random.Skip(static_cast<uint64_t>(cells));
    for (int w = 0;; ++w)
      if (chosen[w] != 0) return w * 64 + std::countr_zero(chosen[w]);
  }
  const Draws draws(random, cells);
  // On 81 cells the swaps cost less than the branches of either trace. On 256, Forward costs
  // a few compares of the draws per chosen cell, Backward as many per position passed before a
  // chosen one: about cells / (count + 1). Where each costs more than the 256 swaps was
  // measured on the picks that making Super "Devious" games 1..20 asks for.
  if (cells <= 128) return ApplySwaps(draws, chosen);
  if (count <= 4) return Forward(draws, chosen);
  if (count >= 48) return Backward(draws, chosen);
  return ApplySwaps(draws, chosen);
}

}  // namespace cw::detail

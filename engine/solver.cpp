#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "engine/vector_support.h"

#ifdef CW_HAVE_SSE2
#include <emmintrin.h>
#endif

#include "engine/engine.h"
#include "engine/shuffle_pick.h"
#include "engine/unit_tables.h"

namespace cw {

void Engine::SeedGame(int& gameNumber) {
  if (gameNumber == 0) {
    Random.RandomizeFromClock();
    gameNumber = static_cast<int>(Random.Below(10'000'000));
  }
  GameNumber = gameNumber;
  Random.Randomize(static_cast<uint64_t>(static_cast<int64_t>(GameNumber)));
}

void Engine::OrderCells(CellOrder& order) {
  const int cells = GridSize * GridSize;
  // ShuffleList of the list 0..cells-1, its draws made in one batch.
  std::array<uint8_t, kMaxCells> list, draws;
  std::iota(list.begin(), list.begin() + cells, 0);
  Random.DrawBelow(static_cast<uint32_t>(cells), cells, draws.data());
  for (int i = 0; i < cells; ++i) std::swap(list[i], list[draws[i]]);

  // Cells by ascending count (1..N), equal counts in shuffled order; others are left out.
  // A stable counting sort: where each count's run starts, then one pass in shuffled order.
  std::array<int, kMaxGridSize + 2> start{};
  for (int t = 0; t < cells; ++t) {
    const int k = CandidateCount.At(t);
    if (k >= 1 && k <= GridSize) ++start[k + 1];
  }
  start[1] = 1;
  for (int k = 2; k <= GridSize + 1; ++k) start[k] += start[k - 1];
  order.fill(0);
  for (int p = 0; p < cells; ++p) {
    const int k = CandidateCount.At(list[p]);
    if (k >= 1 && k <= GridSize) order[start[k]++] = list[p];
  }
}

namespace {

enum class Outcome { kDeadEnd, kExhausted, kStopped };

// The depth-first search. Instead of copying a candidate set per trial it updates one set in
// place and undoes each placement from a mask of the peers it changed: the candidates of an
// empty cell are always what forward checking leaves in a copied set, so the cells chosen,
// values tried and random draws are those of the copying search. Counts of empty cells are
// kept beside the masks (kFilled for filled cells) so the fewest can be found a vector at a
// time. The grid size is a constant of each instance, so the loops over cells and peers have
// fixed lengths.
template <int N>
class Search {
 public:
  Search(Engine& engine, Grid& grid, bool stopAtFirst, const CandidateSet& cands)
      : engine_(engine),
        host_(engine.Host()),
        grid_(grid),
        geo_(detail::GeometryFor(N)),
        stopAtFirst_(stopAtFirst) {
    count_.fill(kFilled);
    for (int t = 0; t < kCells; ++t) {
      given_[t] = grid.At(t) != 0;
      if (given_[t]) continue;
      init_[t] = cand_[t] = cands.Mask(t);
      count_[t] = static_cast<uint8_t>(detail::kPopCount(cand_[t]));
      hasEmptyCell_ = true;
    }
  }

  bool HasEmptyCell() const { return hasEmptyCell_; }

  Outcome Level(int depth, int& emptyCount) {
    const int t = ChooseCell();
    if (t < 0) return Outcome::kDeadEnd;
    if (host_.Cancelled()) return Outcome::kStopped;

    const uint16_t avail = cand_[t];
    const uint8_t count = count_[t];
    cand_[t] = 0;
    count_[t] = kFilled;
    for (unsigned rest = avail; rest != 0; rest &= rest - 1) {
      const auto bit = static_cast<uint16_t>(rest & (0u - rest));
      grid_.At(t) = std::countr_zero(rest) + 1;
      --emptyCount;
      const uint64_t changed = Place(t, bit);
      if (emptyCount == 0) {
        if (SolutionFound()) return Stop();
      } else if (Level(depth + 1, emptyCount) == Outcome::kStopped) {
        return Outcome::kStopped;
      }
      Unplace(t, bit, changed);
      ++emptyCount;
    }
    grid_.At(t) = 0;
    cand_[t] = avail;
    count_[t] = count;
    return Outcome::kExhausted;
  }

 private:
  static constexpr uint8_t kFilled = 0xFF;
  static constexpr int kCells = N * N;
  static constexpr int kBox = N == 16 ? 4 : 3;
  static constexpr int kPeers = 3 * (N - 1) - 2 * (kBox - 1);

  // Takes bit out of the candidates of t's peers; returns which of them (by place in the peer
  // list) had it. Whether a peer has the bit is a coin toss the branch predictor loses, so every
  // peer is written and only the returned mask records the test.
  uint64_t Place(int t, uint16_t bit) {
    const uint8_t* peers = geo_.peers[t].data();
    const auto keep = static_cast<uint16_t>(~bit);
    uint64_t had = 0;
    for (int i = 0; i < kPeers; ++i) {
      const int p = peers[i];
      const unsigned has = (cand_[p] & bit) != 0;
      cand_[p] = static_cast<uint16_t>(cand_[p] & keep);
      count_[p] = static_cast<uint8_t>(count_[p] - has);
      had |= uint64_t{has} << i;
    }
    return had;
  }
  void Unplace(int t, uint16_t bit, uint64_t had) {
    const uint8_t* peers = geo_.peers[t].data();
    for (; had != 0; had &= had - 1) {
      const int p = peers[std::countr_zero(had)];
      cand_[p] = static_cast<uint16_t>(cand_[p] | bit);
      ++count_[p];
    }
  }

  // The empty cell a fresh cell order would give first: the fewest candidates, ties broken by
  // the position in one shuffle of all cells. Returns -1 when an empty cell has no candidate
  // left (forward checking failed) without drawing anything.
  int ChooseCell() {
    const uint8_t best = SmallestCount();
    if (best == 0) return -1;
    detail::CellBits tied{};
    const int count = MarkCellsWithCount(best, tied);
    return detail::FirstShuffled(engine_.Random, kCells, tied, count);
  }

#ifdef CW_HAVE_SSE2
  uint8_t SmallestCount() const {
    __m128i m = _mm_set1_epi8(-1);
    for (int i = 0; i < kCells; i += 16)
      m = _mm_min_epu8(m, _mm_load_si128(reinterpret_cast<const __m128i*>(&count_[i])));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 8));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 4));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 2));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 1));
    return static_cast<uint8_t>(_mm_cvtsi128_si32(m));
  }
  // Sets the bits of the cells whose count is k; returns how many there are.
  int MarkCellsWithCount(uint8_t k, detail::CellBits& bits) const {
    const __m128i key = _mm_set1_epi8(static_cast<char>(k));
    int marked = 0;
    for (int i = 0; i < kCells; i += 16) {
      const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(&count_[i]));
      const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, key)));
      bits[i >> 6] |= static_cast<uint64_t>(hits) << (i & 63);
      marked += detail::kPopCount(hits);
    }
    return marked;
  }
#else
  uint8_t SmallestCount() const {
    return *std::min_element(count_.begin(), count_.begin() + kCells);
  }
  int MarkCellsWithCount(uint8_t k, detail::CellBits& bits) const {
    int marked = 0;
    for (int i = 0; i < kCells; ++i) {
      if (count_[i] != k) continue;
      bits[i >> 6] |= uint64_t{1} << (i & 63);
      ++marked;
    }
    return marked;
  }
#endif

  // Counts a solution; true when the search must stop.
  bool SolutionFound() {
    return ++engine_.SolutionCount > 1 || stopAtFirst_;
  }

  // A stop keeps the grid and leaves the counts as forward checking made them: a cell keeps
  // the entry candidates its peers' placements did not take, and for a cell the search filled,
  // its own value still counts, since no peer can take it any more.
  Outcome Stop() {
    std::array<uint16_t, kMaxGridSize> row{}, col{}, box{};
    for (int t = 0; t < kCells; ++t) {
      if (given_[t] || grid_.At(t) == 0) continue;
      const auto bit = static_cast<uint16_t>(1u << (grid_.At(t) - 1));
      row[geo_.row[t]] |= bit;
      col[geo_.col[t]] |= bit;
      box[geo_.box[t]] |= bit;
    }
    for (int t = 0; t < kCells; ++t) {
      if (given_[t]) continue;
      const unsigned placed = row[geo_.row[t]] | col[geo_.col[t]] | box[geo_.box[t]];
      engine_.CandidateCount.At(t) =
          detail::kPopCount(init_[t] & ~placed) + (grid_.At(t) != 0 ? 1 : 0);
    }
    return Outcome::kStopped;
  }

  Engine& engine_;
  EngineHost& host_;
  Grid& grid_;
  const detail::Geometry& geo_;
  const bool stopAtFirst_;
  bool hasEmptyCell_ = false;
  std::array<bool, kCells> given_{};
  std::array<uint16_t, kCells> init_{};  // candidates at entry
  std::array<uint16_t, kCells> cand_{};  // candidates now; 0 for filled cells
  alignas(16) std::array<uint8_t, (kCells + 15) / 16 * 16> count_{};  // whole vectors
};

}  // namespace

void Engine::SearchSolutions(Grid& grid, int depth, bool stopAtFirst, const CandidateSet& cands,
                             int& emptyCount, bool& found) {
  const auto run = [&](auto& search) {
    found = search.HasEmptyCell() && search.Level(depth, emptyCount) == Outcome::kStopped;
  };
  if (GridSize == 16) {
    Search<16> search(*this, grid, stopAtFirst, cands);
    run(search);
  } else {
    Search<9> search(*this, grid, stopAtFirst, cands);
    run(search);
  }
}

}  // namespace cw

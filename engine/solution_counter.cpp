#include "engine/solution_counter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace cw {
namespace {

// Polling a std::function costs about as much as a small node, so it is asked rarely.
constexpr int64_t kStopPollNodes = 4096;

using Mask = uint16_t;  // one bit per value, value v at bit v - 1

// Bits set in each byte. A portable build has no population-count instruction, and the library
// call that std::popcount becomes there costs more than the whole scan it serves.
constexpr std::array<uint8_t, 256> kByteBits = [] {
  std::array<uint8_t, 256> bits{};
  for (int i = 1; i < 256; ++i) bits[i] = static_cast<uint8_t>(bits[i / 2] + (i & 1));
  return bits;
}();

int CountBits(Mask m) {
  return kByteBits[m & 0xFF] + kByteBits[m >> 8];
}

// Cells, units and peers of a grid whose boxes are B x B. Units are numbered rows 0..N-1,
// columns N..2N-1, boxes 2N..3N-1.
template <int B>
struct Layout {
  static constexpr int N = B * B;
  static constexpr int C = N * N;
  static constexpr int kUnits = 3 * N;
  static constexpr int kPeers = 2 * (N - 1) + (B - 1) * (B - 1);
  static constexpr Mask kAll = static_cast<Mask>((1u << N) - 1);

  std::array<std::array<uint8_t, N>, kUnits> unitCells{};
  std::array<std::array<uint8_t, kPeers>, C> peers{};
  std::array<std::array<uint8_t, 3>, C> cellUnits{};
  std::array<uint64_t, C> cellUnitBits{};  // bit u set for the three units of the cell

  static constexpr int Row(int t) { return t / N; }
  static constexpr int Col(int t) { return t % N; }
  static constexpr int Box(int t) { return Row(t) / B * B + Col(t) / B; }

  constexpr Layout() {
    for (int t = 0; t < C; ++t) {
      unitCells[Row(t)][Col(t)] = static_cast<uint8_t>(t);
      unitCells[N + Col(t)][Row(t)] = static_cast<uint8_t>(t);
      unitCells[2 * N + Box(t)][Row(t) % B * B + Col(t) % B] = static_cast<uint8_t>(t);
      cellUnits[t] = {static_cast<uint8_t>(Row(t)), static_cast<uint8_t>(N + Col(t)),
                      static_cast<uint8_t>(2 * N + Box(t))};
      for (const int u : cellUnits[t]) cellUnitBits[t] |= uint64_t{1} << u;
      int k = 0;
      for (int p = 0; p < C; ++p) {
        if (p != t && (Row(p) == Row(t) || Col(p) == Col(t) || Box(p) == Box(t))) {
          peers[t][k++] = static_cast<uint8_t>(p);
        }
      }
    }
  }
};

// One node of the search. An open cell holds its candidates; a filled cell holds no candidate
// and its value, which its units record as placed.
template <int B>
class Board {
 public:
  using L = Layout<B>;
  static constexpr L kLayout{};

  // Fills the cells of a puzzle whose givens are known to be consistent and propagates. False
  // when the puzzle has no solution.
  bool Start(const Grid& puzzle) {
    cand_.fill(L::kAll);
    value_.fill(0);
    placed_.fill(0);
    open_ = L::C;
    queued_ = 0;
    dirty_ = 0;
    for (int t = 0; t < L::C; ++t) {
      const int v = puzzle.At(t);
      if (v != 0 && !Place(t, static_cast<Mask>(1u << (v - 1)))) return false;
    }
    // Every unit may hold a hidden single now.
    dirty_ = (uint64_t{1} << L::kUnits) - 1;
    return Propagate();
  }

  // Places bit at the open cell t and everything that follows from it by singles. False on a
  // contradiction (the board is then half-updated and must be dropped).
  bool Assign(int t, Mask bit) {
    queued_ = 0;
    return Place(t, bit) && Propagate();
  }

  bool Solved() const { return open_ == 0; }

  // The open cell with the fewest candidates; the first one with two ends the scan.
  int BranchCell() const {
    int best = -1;
    int fewest = L::N + 1;
    for (int t = 0; t < L::C; ++t) {
      if (cand_[t] == 0) continue;
      const int n = CountBits(cand_[t]);
      if (n < fewest) {
        fewest = n;
        best = t;
        if (n == 2) break;
      }
    }
    return best;
  }

  Mask Candidates(int t) const { return cand_[t]; }

  Grid ToGrid() const {
    Grid grid(L::N);
    for (int t = 0; t < L::C; ++t) grid.At(t) = value_[t];
    return grid;
  }

 private:
  // Fills the open cell t with bit and takes bit from its peers, queueing those left with one
  // value and marking the units whose candidates changed.
  bool Place(int t, Mask bit) {
    for (const int u : kLayout.cellUnits[t]) {
      if (placed_[u] & bit) return false;
      placed_[u] |= bit;
    }
    value_[t] = static_cast<uint8_t>(std::countr_zero(bit) + 1);
    cand_[t] = 0;
    --open_;
    dirty_ |= kLayout.cellUnitBits[t];
    for (const int p : kLayout.peers[t]) {
      if ((cand_[p] & bit) == 0) continue;
      cand_[p] = static_cast<Mask>(cand_[p] & ~bit);
      dirty_ |= kLayout.cellUnitBits[p];
      if (cand_[p] == 0) return false;
      if (std::has_single_bit(cand_[p])) queue_[queued_++] = static_cast<uint8_t>(p);
    }
    return true;
  }

  // Fills naked singles (cells with one candidate) until none is left.
  bool PlaceNakedSingles() {
    while (queued_ > 0) {
      const int t = queue_[--queued_];
      if (cand_[t] != 0 && !Place(t, cand_[t])) return false;
    }
    return true;
  }

  // Fills the hidden singles (a value with one place in a unit) of the units whose candidates
  // changed since they were last looked at. Sets progress when it placed any; false when a unit
  // has a value nowhere.
  bool PlaceHiddenSingles(bool& progress) {
    while (dirty_ != 0) {
      const int u = std::countr_zero(dirty_);
      dirty_ &= dirty_ - 1;
      const auto& cells = kLayout.unitCells[u];
      unsigned once = 0, twice = 0;
      for (const int t : cells) {
        twice |= once & cand_[t];
        once |= cand_[t];
      }
      if ((once | placed_[u]) != L::kAll) return false;
      for (Mask hidden = static_cast<Mask>(once & ~twice); hidden != 0;
           hidden &= static_cast<Mask>(hidden - 1)) {
        const Mask bit = static_cast<Mask>(hidden & -hidden);
        // A placement earlier in this loop may have filled the cell or taken the value from
        // it; the next look at the unit finds what is left.
        for (const int t : cells) {
          if ((cand_[t] & bit) == 0) continue;
          if (!Place(t, bit) || !PlaceNakedSingles()) return false;
          progress = true;
          break;
        }
      }
    }
    return true;
  }

  bool Propagate() {
    for (;;) {
      if (!PlaceNakedSingles()) return false;
      if (Solved()) return true;
      bool progress = false;
      if (!PlaceHiddenSingles(progress)) return false;
      if (!progress) return true;
    }
  }

  std::array<Mask, L::C> cand_;      // candidates of each open cell, 0 once filled
  std::array<uint8_t, L::C> value_;  // value of each filled cell, 0 while open
  std::array<Mask, L::kUnits> placed_;
  std::array<uint8_t, L::C> queue_;
  int open_ = 0;
  int queued_ = 0;
  uint64_t dirty_ = 0;  // units to look at for hidden singles
};

// Depth-first search over the boards, branching on the cell with the fewest candidates and its
// values in ascending order.
template <int B>
class Counter {
 public:
  Counter(int limit, const std::function<bool()>& stop) : limit_(limit), stop_(stop) {}

  SolveResult Run(const Grid& puzzle) {
    if (stack_[0].Start(puzzle)) Search(0);
    return std::move(result_);
  }

 private:
  // True when the search is over (limit reached or stopped).
  bool Search(int depth) {
    const Board<B>& board = stack_[depth];
    if (board.Solved()) {
      result_.solutions.push_back(board.ToGrid());
      return ++result_.count >= limit_;
    }
    if (++nodes_ % kStopPollNodes == 0 && stop_ && stop_()) {
      result_.stopped = true;
      return true;
    }
    const int t = board.BranchCell();
    for (Mask rest = board.Candidates(t); rest != 0; rest &= static_cast<Mask>(rest - 1)) {
      Board<B>& next = stack_[depth + 1];
      next = board;
      if (next.Assign(t, static_cast<Mask>(rest & -rest)) && Search(depth + 1)) return true;
    }
    return false;
  }

  int limit_;
  const std::function<bool()>& stop_;
  int64_t nodes_ = 0;
  SolveResult result_;
  // One board per level (each branch places at least one value), left uninitialised: a level's
  // board is written before it is read, and most searches use few levels.
  std::unique_ptr<Board<B>[]> stack_ = std::make_unique_for_overwrite<Board<B>[]>(Layout<B>::C + 1);
};

// Whether every given is a value 1..n and no row, column or box holds one twice.
bool GivensAreConsistent(const Grid& puzzle, int box) {
  const int n = puzzle.Size();
  std::array<uint32_t, 3 * kMaxGridSize> used{};
  for (int t = 0; t < n * n; ++t) {
    const int v = puzzle.At(t);
    if (v == 0) continue;
    if (v < 0 || v > n) return false;
    const uint32_t bit = 1u << (v - 1);
    const int row = t / n, col = t % n;
    for (const int unit : {row, n + col, 2 * n + row / box * box + col / box}) {
      if (used[unit] & bit) return false;
      used[unit] |= bit;
    }
  }
  return true;
}

}  // namespace

SolveResult CountSolutions(const Grid& puzzle, int limit, const std::function<bool()>& stop) {
  limit = std::max(limit, 1);
  switch (puzzle.Size()) {
    case 9:
      if (!GivensAreConsistent(puzzle, 3)) return {};
      return Counter<3>(limit, stop).Run(puzzle);
    case 16:
      if (!GivensAreConsistent(puzzle, 4)) return {};
      return Counter<4>(limit, stop).Run(puzzle);
    default:
      return {};
  }
}

}  // namespace cw

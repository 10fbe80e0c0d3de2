#include "engine/solution_counter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace cw {
namespace {

// Polling a std::function costs about as much as a small node, so it is asked rarely.
constexpr int64_t kStopPollNodes = 4096;

using Mask = uint16_t;  // one bit per value, value v at bit v - 1

// Cells, units and peers of a grid whose boxes are B x B.
template <int B>
struct Layout {
  static constexpr int N = B * B;
  static constexpr int C = N * N;
  static constexpr int kUnits = 3 * N;
  static constexpr int kPeers = 2 * (N - 1) + (B - 1) * (B - 1);
  static constexpr Mask kAll = static_cast<Mask>((1u << N) - 1);

  std::array<std::array<uint8_t, N>, kUnits> unitCells{};  // rows, then columns, then boxes
  std::array<std::array<uint8_t, kPeers>, C> peers{};

  static constexpr int Row(int t) { return t / N; }
  static constexpr int Col(int t) { return t % N; }
  static constexpr int Box(int t) { return Row(t) / B * B + Col(t) / B; }

  constexpr Layout() {
    for (int t = 0; t < C; ++t) {
      unitCells[Row(t)][Col(t)] = static_cast<uint8_t>(t);
      unitCells[N + Col(t)][Row(t)] = static_cast<uint8_t>(t);
      unitCells[2 * N + Box(t)][Row(t) % B * B + Col(t) % B] = static_cast<uint8_t>(t);
      int k = 0;
      for (int p = 0; p < C; ++p) {
        if (p != t && (Row(p) == Row(t) || Col(p) == Col(t) || Box(p) == Box(t))) {
          peers[t][k++] = static_cast<uint8_t>(p);
        }
      }
    }
  }
};

// One node of the search: the candidates of every cell and which cells are still open.
// A filled cell's mask is the bit of its value.
template <int B>
class Board {
 public:
  using L = Layout<B>;
  static constexpr L kLayout{};

  // Fills the cells of a puzzle whose givens are known to be consistent. False when an empty
  // cell is left without a candidate.
  bool Start(const Grid& puzzle) {
    std::array<Mask, 3 * L::N> used{};
    for (int t = 0; t < L::C; ++t) {
      const int v = puzzle.At(t);
      if (v == 0) continue;
      const Mask bit = static_cast<Mask>(1u << (v - 1));
      used[L::Row(t)] |= bit;
      used[L::N + L::Col(t)] |= bit;
      used[2 * L::N + L::Box(t)] |= bit;
    }
    open_.fill(0);
    queued_ = 0;
    for (int t = 0; t < L::C; ++t) {
      const int v = puzzle.At(t);
      if (v != 0) {
        cand_[t] = static_cast<Mask>(1u << (v - 1));
        continue;
      }
      cand_[t] = static_cast<Mask>(
          L::kAll & ~(used[L::Row(t)] | used[L::N + L::Col(t)] | used[2 * L::N + L::Box(t)]));
      if (cand_[t] == 0) return false;
      open_[t >> 6] |= uint64_t{1} << (t & 63);
      if (std::has_single_bit(cand_[t])) queue_[queued_++] = static_cast<uint8_t>(t);
    }
    return Propagate();
  }

  // Places bit at the open cell t and everything that follows from it by singles. False on a
  // contradiction (the board is then half-updated and must be dropped).
  bool Assign(int t, Mask bit) {
    queued_ = 0;
    return Place(t, bit) && Propagate();
  }

  bool Solved() const { return (open_[0] | open_[1] | open_[2] | open_[3]) == 0; }

  // The open cell with the fewest candidates; the first one with two ends the scan.
  int BranchCell() const {
    int best = -1;
    int fewest = L::N + 1;
    for (int w = 0; w < 4; ++w) {
      for (uint64_t rest = open_[w]; rest != 0; rest &= rest - 1) {
        const int t = w * 64 + std::countr_zero(rest);
        const int n = std::popcount(cand_[t]);
        if (n < fewest) {
          fewest = n;
          best = t;
          if (n == 2) return best;
        }
      }
    }
    return best;
  }

  Mask Candidates(int t) const { return cand_[t]; }

  Grid ToGrid() const {
    Grid grid(L::N);
    for (int t = 0; t < L::C; ++t) grid.At(t) = std::countr_zero(cand_[t]) + 1;
    return grid;
  }

 private:
  bool IsOpen(int t) const { return (open_[t >> 6] >> (t & 63)) & 1; }

  // Fills t with bit and takes bit from its open peers, queueing those left with one value.
  bool Place(int t, Mask bit) {
    cand_[t] = bit;
    open_[t >> 6] &= ~(uint64_t{1} << (t & 63));
    for (const int p : kLayout.peers[t]) {
      if ((cand_[p] & bit) == 0 || !IsOpen(p)) continue;
      cand_[p] = static_cast<Mask>(cand_[p] & ~bit);
      if (cand_[p] == 0) return false;
      if (std::has_single_bit(cand_[p])) queue_[queued_++] = static_cast<uint8_t>(p);
    }
    return true;
  }

  // Fills naked singles (cells with one candidate) until none is left.
  bool PlaceNakedSingles() {
    while (queued_ > 0) {
      const int t = queue_[--queued_];
      if (IsOpen(t) && !Place(t, cand_[t])) return false;
    }
    return true;
  }

  // Fills hidden singles (a value with one place in a unit) found in one sweep over the units.
  // Sets progress when it placed any; false when a unit has a value nowhere.
  bool PlaceHiddenSingles(bool& progress) {
    for (const auto& cells : kLayout.unitCells) {
      Mask once = 0, twice = 0, filled = 0;
      for (const int t : cells) {
        const Mask m = cand_[t];
        twice |= once & m;
        once |= m;
        if (!IsOpen(t)) filled |= m;
      }
      if (once != L::kAll) return false;
      for (Mask hidden = static_cast<Mask>(once & ~twice & ~filled); hidden != 0;
           hidden &= static_cast<Mask>(hidden - 1)) {
        const Mask bit = static_cast<Mask>(hidden & -hidden);
        for (const int t : cells) {
          if ((cand_[t] & bit) == 0) continue;
          // A naked single placed earlier in this sweep may already hold the value here.
          if (!IsOpen(t)) break;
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

  std::array<Mask, L::C> cand_;
  std::array<uint64_t, 4> open_;  // bit t set while cell t is empty
  std::array<uint8_t, L::C> queue_;
  int queued_ = 0;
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
  // One board per level: each branch places at least one value.
  std::vector<Board<B>> stack_ = std::vector<Board<B>>(Layout<B>::C + 1);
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

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "engine/engine.h"
#include "engine/geometry.h"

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
  std::array<int, kMaxCells + 1> list;
  std::iota(list.begin() + 1, list.begin() + cells + 1, 0);
  ShuffleList(Random, list.data(), cells);

  // Cells by ascending count (1..N), equal counts in shuffled order; others are left out.
  order.fill(0);
  int filled = 0;
  for (int k = 1; k <= GridSize && filled < cells; ++k)
    for (int p = 1; p <= cells && filled < cells; ++p)
      if (CandidateCount.At(list[p]) == k) order[++filled] = list[p];
}

namespace {

// The depth-first search. Instead of copying a candidate set per trial it keeps, per row,
// column and box, the values it has placed: the candidates of an empty cell are its entry
// candidates minus those. That is exactly what forward checking leaves in a copied set, so
// the cells chosen, values tried and random draws are those of the copying search.
class Search {
 public:
  enum class Outcome { kDeadEnd, kExhausted, kStopped };

  Search(Engine& engine, Grid& grid, bool stopAtFirst, const CandidateSet& cands)
      : engine_(engine),
        host_(engine.Host()),
        grid_(grid),
        geo_(detail::GeometryFor(engine.GridSize)),
        cells_(engine.GridSize * engine.GridSize),
        stopAtFirst_(stopAtFirst) {
    for (int t = 0; t < cells_; ++t) {
      given_[t] = grid.At(t) != 0;
      init_[t] = given_[t] ? 0 : cands.Mask(t);
      if (!given_[t]) empties_[emptyN_++] = static_cast<uint8_t>(t);
    }
  }

  bool HasEmptyCell() const { return emptyN_ > 0; }

  Outcome Level(int depth, int& emptyCount) {
    const int t = ChooseCell();
    if (t < 0) return Outcome::kDeadEnd;
    host_.DoEvents();
    if (host_.Cancelled()) return Outcome::kStopped;

    TakeEmpty(t);
    const int r = geo_.row[t], c = geo_.col[t], bx = geo_.box[t];
    for (unsigned avail = Candidates(t); avail != 0; avail &= avail - 1) {
      const auto bit = static_cast<uint16_t>(avail & (0u - avail));
      grid_.At(t) = std::countr_zero(avail) + 1;
      --emptyCount;
      row_[r] |= bit;
      col_[c] |= bit;
      box_[bx] |= bit;
      if (emptyCount == 0) {
        if (SolutionFound()) return Stop();
      } else if (Level(depth + 1, emptyCount) == Outcome::kStopped) {
        return Outcome::kStopped;
      }
      row_[r] &= static_cast<uint16_t>(~bit);
      col_[c] &= static_cast<uint16_t>(~bit);
      box_[bx] &= static_cast<uint16_t>(~bit);
      ++emptyCount;
    }
    grid_.At(t) = 0;
    ReturnEmpty();

    if (depth == 1 && engine_.SolveMode) {
      if (engine_.SolutionCount == 1)
        host_.CentredMsgBox("The solution is unique.", kMbInformation);
      else if (engine_.SolutionCount == 0)
        host_.CentredMsgBox("The puzzle has no solution!", kMbExclamation);
    }
    return Outcome::kExhausted;
  }

 private:
  unsigned Candidates(int t) const {
    return init_[t] &
           ~static_cast<unsigned>(row_[geo_.row[t]] | col_[geo_.col[t]] | box_[geo_.box[t]]);
  }

  // The empty cell a fresh cell order would give first: the fewest candidates, ties broken by
  // the position in one shuffle of all cells. Returns -1 when an empty cell has no candidate
  // left (forward checking failed) without drawing anything. When a single cell has the fewest
  // candidates the shuffle cannot change the choice, so its draws are skipped in one step.
  int ChooseCell() {
    int best = kMaxGridSize + 1, tied = 0;
    std::array<uint8_t, kMaxCells> ties;
    for (int i = 0; i < emptyN_; ++i) {
      const int t = empties_[i];
      const int count = std::popcount(Candidates(t));
      if (count > best) continue;
      if (count == 0) return -1;
      if (count < best) {
        best = count;
        tied = 0;
      }
      ties[tied++] = static_cast<uint8_t>(t);
    }
    if (tied == 1) {
      engine_.Random.Skip(static_cast<uint64_t>(cells_));
      return ties[0];
    }
    std::array<uint64_t, kMaxCells / 64> isTied{};
    for (int i = 0; i < tied; ++i) isTied[ties[i] >> 6] |= uint64_t{1} << (ties[i] & 63);

    std::array<uint8_t, kMaxCells> order;
    std::iota(order.begin(), order.begin() + cells_, uint8_t{0});
    const auto size = static_cast<uint32_t>(cells_);
    for (int i = 0; i < cells_; ++i) std::swap(order[i], order[engine_.Random.Below(size)]);
    for (int p = 0;; ++p)
      if ((isTied[order[p] >> 6] >> (order[p] & 63)) & 1) return order[p];
  }

  void TakeEmpty(int t) {
    const int i = static_cast<int>(std::find(empties_.begin(), empties_.begin() + emptyN_, t) -
                                   empties_.begin());
    taken_[takenN_++] = static_cast<uint8_t>(i);
    std::swap(empties_[i], empties_[--emptyN_]);
  }
  void ReturnEmpty() {
    const int i = taken_[--takenN_];
    std::swap(empties_[i], empties_[emptyN_++]);
  }

  // Counts a solution and holds the solve-mode dialogue; true when the search must stop.
  bool SolutionFound() {
    const int count = ++engine_.SolutionCount;
    if (engine_.SolveMode) {
      engine_.Solution = grid_;
      if (count == 1) {
        if (host_.CentredMsgBox("Solution found - see if another one exists?", kMbYesNoQuestion) ==
            kIdNo)
          return true;
      } else {
        host_.CentredMsgBox("More than one solution exists!", kMbExclamation);
        return true;
      }
    }
    return count > 1 || stopAtFirst_;
  }

  // A stop keeps the grid and leaves the counts as forward checking made them: for a cell the
  // search filled, its own value still counts, since no peer can take it any more.
  Outcome Stop() {
    for (int t = 0; t < cells_; ++t)
      if (!given_[t])
        engine_.CandidateCount.At(t) = std::popcount(Candidates(t)) + (grid_.At(t) != 0 ? 1 : 0);
    return Outcome::kStopped;
  }

  Engine& engine_;
  EngineHost& host_;
  Grid& grid_;
  const detail::Geometry& geo_;
  const int cells_;
  const bool stopAtFirst_;
  std::array<bool, kMaxCells> given_{};
  std::array<uint16_t, kMaxCells> init_{};
  std::array<uint16_t, kMaxGridSize> row_{}, col_{}, box_{};
  std::array<uint8_t, kMaxCells> empties_{};
  std::array<uint8_t, kMaxCells> taken_{};
  int emptyN_ = 0;
  int takenN_ = 0;
};

}  // namespace

void Engine::SearchSolutions(Grid& grid, int depth, bool stopAtFirst, const CandidateSet& cands,
                             int& emptyCount, bool& found) {
  Search search(*this, grid, stopAtFirst, cands);
  found = search.HasEmptyCell() && search.Level(depth, emptyCount) == Search::Outcome::kStopped;
}

}  // namespace cw

#include <algorithm>

#include "engine/classic_counter.h"
#include "engine/engine.h"
#include "engine/solution_counter.h"
#include "engine/unit_tables.h"

namespace cw {

bool Engine::GenerateGame(int gameNumber, Level level) {
  host_.NameGame(SeedGame(gameNumber), level);
  solution_.Clear(gridSize_);

  const CandidateScan scan = ComputeCandidates(solution_, CellsToScan::kEmpty);
  host_.ShowSearch(solution_);
  SearchSolutions(solution_, SearchGoal::kFirstSolution, scan);
  if (host_.Cancelled()) return false;

  puzzle_ = solution_;
  RemoveGivens(RemovalTarget(gameType_, level));
  return !host_.Cancelled();
}

int Engine::FirstUniquePair(const std::array<int, kMaxCells>& pairs, int count) {
  const detail::Geometry& geo = detail::GeometryFor(gridSize_);
  for (int i = 0; i < count; ++i) {
    const int t = pairs[i], x = geo.col[t], y = geo.row[t];
    trialGrid_ = puzzle_;
    trialGrid_(y, x) = 0;
    trialGrid_(x, y) = 0;
    const int solutions = gridSize_ == 9 ? detail::CountClassicSolutions(trialGrid_, 2, {}).count
                                         : CountSolutions(trialGrid_, 2).count;
    if (solutions == 1) return t;
  }
  return -1;
}

void Engine::RemoveGivens(int target) {
  const int n = gridSize_;
  const detail::Geometry& geo = detail::GeometryFor(n);
  int removed = 0;
  std::array<bool, kMaxCells> tried{};
  // Each cell on or below the diagonal stands for its mirror too; a pair may go while both
  // hold their values and it was not tried before.
  const auto mayGo = [&](int t) {
    const int x = geo.col[t], y = geo.row[t];
    return !tried[t] && x <= y && puzzle_(y, x) != 0 && puzzle_(x, y) != 0;
  };
  int pairsLeft = 0;  // that may go; each try takes one away, whether the pair goes or stays
  for (int t = 0; t < n * n; ++t) pairsLeft += mayGo(t) ? 1 : 0;

  for (;;) {
    ComputeCandidates(puzzle_, CellsToScan::kFilled);
    const CellOrder order = OrderCells(candidateCounts_);

    // Whether a pair leaves one solution does not depend on the order of the seeded search;
    // how many levels it searches does, and with them the draws of every round after. So a
    // pair needs the seeded search only when a later round follows: when this round removes a
    // pair and stays within the target. On Classic grids, once few pairs are left to try (as in
    // the last round, where every pair stays), the counter finds the pair this round removes;
    // if there is none, or it passes the target, it answers for the rest of the round. It
    // costs a third to a half of a seeded search, so with many pairs left, where one usually
    // goes soon, the seeded searches run without it. On Super grids with 135 cells or more to
    // go, the seeded search near the target takes milliseconds where the counter takes tens of
    // microseconds, so there the counter answers whenever the pair that goes may pass the
    // target; with fewer to go the seeded search is the quicker (a third less at 120).
    constexpr int kFewPairsLeft = 8;
    constexpr int kSuperCounterFrom = 135;
    bool counted = false, lastRound = false;
    int unique = -1;  // the pair the counter found to go
    bool removedOne = false;
    for (int p = 0; p < n * n && !removedOne; ++p) {
      const int t = order[p];
      if (!mayGo(t)) continue;
      if (!counted && (n == 9 ? pairsLeft <= kFewPairsLeft
                              : target >= kSuperCounterFrom && removed + 2 > target)) {
        std::array<int, kMaxCells> pairs;
        int count = 0;
        for (int q = p; q < n * n; ++q)
          if (mayGo(order[q])) pairs[count++] = order[q];
        counted = true;
        unique = FirstUniquePair(pairs, count);
        lastRound = unique < 0 || removed + (unique % (n + 1) == 0 ? 1 : 2) > target;
      }
      --pairsLeft;
      const int x = geo.col[t], y = geo.row[t];
      const int a = puzzle_(y, x), b = puzzle_(x, y);
      puzzle_(y, x) = 0;
      host_.TestCell(x * n + y, true);
      puzzle_(x, y) = 0;
      host_.TestCell(y * n + x, true);
      int solutions = t == unique ? 1 : 2;
      if (!lastRound) {
        trialGrid_ = puzzle_;
        solutions = CountFromGivens(trialGrid_);
      }
      if (host_.Cancelled()) return;
      if (solutions == 1) {
        removed += x == y ? 1 : 2;
        removedOne = true;
      } else {
        puzzle_(y, x) = a;
        puzzle_(x, y) = b;
        tried[t] = true;
      }
    }
    if (!removedOne || removed > target) break;
  }
  for (int cell = 0; cell < n * n; ++cell) host_.TestCell(cell, false);
}

}  // namespace cw

#include <algorithm>

#include "engine/classic_counter.h"
#include "engine/engine.h"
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

int Engine::FirstUniqueTrial(const std::array<int, kMaxCells>& trials, int from, int count) {
  const detail::Geometry& geo = detail::GeometryFor(gridSize_);
  for (int i = from; i < count; ++i) {
    const int t = trials[i], x = geo.col[t], y = geo.row[t];
    trialGrid_ = puzzle_;
    trialGrid_(y, x) = 0;
    trialGrid_(x, y) = 0;
    if (detail::CountClassicSolutions(trialGrid_, 2, {}).count == 1) return i;
  }
  return count;
}

void Engine::RemoveGivens(int target) {
  const int n = gridSize_;
  const detail::Geometry& geo = detail::GeometryFor(n);
  int removed = 0;
  std::array<bool, kMaxCells> tried{};

  for (;;) {
    ComputeCandidates(puzzle_, CellsToScan::kFilled);
    const CellOrder order = OrderCells(candidateCounts_);

    // The pairs this round tries, in order; it removes the first that leaves one solution.
    // Each cell on or below the diagonal stands for its mirror too.
    std::array<int, kMaxCells> trials;
    std::array<bool, kMaxCells> listed{};
    int trialCount = 0;
    for (int p = 0; p < n * n; ++p) {
      const int t = order[p], x = geo.col[t], y = geo.row[t];
      // Without a branch: which cells qualify follows no pattern a processor could predict.
      // An order that leaves cells out ends in zeros: cell 0 is listed once.
      trials[trialCount] = t;
      trialCount += static_cast<int>(!tried[t] & !listed[t] & (x <= y) & (puzzle_(y, x) != 0) &
                                     (puzzle_(x, y) != 0));
      listed[t] = true;
    }

    // Whether a pair leaves one solution does not depend on the order of the seeded search;
    // how many levels it searches does, and with them the draws of every round after. So a
    // pair needs the seeded search only when a later round follows: when this round removes a
    // pair and stays within the target. On Classic grids, with few pairs left to try (as in
    // the last round, where every pair stays), the counter finds the pair this round removes
    // first; if there is none, or it passes the target, it answers for the rest of the round.
    // It costs a third to a half of a seeded search, so with many pairs left, where one
    // usually goes soon, the seeded searches run without it.
    constexpr int kFewPairsLeft = 8;
    int unique = -1;  // the trial the counter found to leave one solution
    bool lastRound = false;
    bool removedOne = false;
    for (int i = 0; i < trialCount && !removedOne; ++i) {
      const int t = trials[i], x = geo.col[t], y = geo.row[t];
      if (n == 9 && unique < i && trialCount - i <= kFewPairsLeft) {
        unique = FirstUniqueTrial(trials, i, trialCount);
        lastRound =
            unique == trialCount || removed + (trials[unique] % (n + 1) == 0 ? 1 : 2) > target;
      }
      const int a = puzzle_(y, x), b = puzzle_(x, y);
      puzzle_(y, x) = 0;
      host_.TestCell(x * n + y, true);
      puzzle_(x, y) = 0;
      host_.TestCell(y * n + x, true);
      int solutions = i == unique ? 1 : 2;
      if (!lastRound) {
        trialGrid_ = puzzle_;
        solutions = CheckAndSolve(trialGrid_);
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

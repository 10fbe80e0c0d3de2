#include "engine/engine.h"

namespace cw {

int Engine::CheckAndSolve(Grid& grid) {
  // Contradictory givens have no solution; searching them would count false ones.
  if (ComputeCandidates(grid, CellsToScan::kFilled).Contradiction()) return 0;
  return CountFromGivens(grid);
}

int Engine::CountFromGivens(Grid& grid) {
  const CandidateScan scan = ComputeCandidates(grid, CellsToScan::kEmpty);
  if (scan.Contradiction()) return 0;

  // A complete grid without contradictions is its own, unique, solution.
  if (scan.emptyCells == 0) return 1;

  return SearchSolutions(grid, SearchGoal::kSecondSolution, scan).solutions;
}

}  // namespace cw

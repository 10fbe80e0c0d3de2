#include "engine/engine.h"

namespace cw {

void Engine::CheckAndSolve(Grid& grid) {
  SolutionCount = 0;
  CandidateSet cands(GridSize);
  int emptyCount = 0, smallest = 0;
  ComputeCandidates(grid, cands, emptyCount, false, smallest);
  bool solvable = smallest != 0;
  if (solvable) {
    ComputeCandidates(grid, cands, emptyCount, true, smallest);
    solvable = smallest != 0;
  }

  // Contradictory givens have no solution; searching them would count false ones.
  if (!solvable) return;

  // A complete grid without contradictions is its own, unique, solution.
  if (emptyCount == 0) {
    SolutionCount = 1;
    return;
  }

  bool found = false;
  SearchSolutions(grid, 1, false, cands, emptyCount, found);
}

}  // namespace cw

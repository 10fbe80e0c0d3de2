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

  if (SolveMode) {
    if (!solvable) {
      host_.CentredMsgBox("This puzzle is not solvable!", kMbExclamation);
      return;
    }
    const int threshold = m_GameType == kSuper ? kSuperEmptyThreshold : kClassicEmptyThreshold;
    if (emptyCount > threshold &&
        host_.CentredMsgBox("Not enough numbers entered for a valid puzzle,\r\n"
                            "are you sure you want to solve this?",
                            kMbYesNoQuestion) == kIdNo)
      return;
  }
  // Contradictory givens have no solution; searching them would count false ones.
  if (!solvable) return;

  // A complete grid without contradictions is its own, unique, solution.
  if (emptyCount == 0) {
    SolutionCount = 1;
    if (SolveMode) {
      Solution = grid;
      host_.CentredMsgBox("The solution is unique.", kMbInformation);
    }
    return;
  }

  bool found = false;
  SearchSolutions(grid, 1, false, cands, emptyCount, found);
}

}  // namespace cw

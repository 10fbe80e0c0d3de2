#include "tools/logical_answer.h"

#include "engine/solution_counter.h"

namespace cw {

std::variant<logic::LogicalSolution, PuzzleFault> SolveUniquePuzzle(
    const Grid& puzzle, const std::function<bool()>& stop) {
  // Unique rectangles and BUG+1 hold only for a puzzle with one solution, so the solutions are
  // counted first: a puzzle then takes the steps the window's hint and rating take for it.
  const SolveResult counted = CountSolutions(puzzle, 2, stop);
  if (counted.stopped) return PuzzleFault::kUndecided;
  if (counted.count == 0) return PuzzleFault::kNoSolution;
  if (counted.count > 1) return PuzzleFault::kSeveralSolutions;
  logic::LogicalSolution found = logic::SolveLogically(puzzle, stop, true);
  if (found.stopped) return PuzzleFault::kUndecided;
  return found;
}

}  // namespace cw

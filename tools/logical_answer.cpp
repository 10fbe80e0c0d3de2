#include "tools/logical_answer.h"

#include "engine/solution_counter.h"

namespace cw {

std::optional<logic::LogicalSolution> SolveUniquePuzzle(const Grid& puzzle, std::string& error) {
  logic::LogicalSolution found = logic::SolveLogically(puzzle);
  // Logic only draws what holds in every solution, so a full grid without a conflict is the
  // one and only solution (a full grid with a conflict means there is none); a puzzle logic
  // leaves unfinished needs the count.
  const int count = CountSolutions(found.solved ? found.grid : puzzle, 2).count;
  if (count == 1) return found;
  error = found.solved || count == 0 ? "the puzzle has no solution"
                                     : "the puzzle has more than one solution";
  return std::nullopt;
}

}  // namespace cw

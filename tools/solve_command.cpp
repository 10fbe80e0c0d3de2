#include "tools/solve_command.h"

#include <chrono>

#include "engine/solution_counter.h"

namespace cw {
namespace {

// A year: longer limits are taken as none.
constexpr double kLongestTimeLimit = 365.0 * 24 * 60 * 60;

}  // namespace

ItemOutput SolveLine(const PuzzleLine& line, double timeLimit) {
  std::function<bool()> stop;
  // A deadline far enough ahead would overflow steady_clock.
  if (timeLimit > 0 && timeLimit <= kLongestTimeLimit) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(timeLimit));
    stop = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
  }
  const SolveResult result = CountSolutions(line.puzzle, 2, stop);
  if (result.stopped) {
    return {"? -\n", LineMessage(line.source, line.lineNumber, "not decided within the time limit"),
            true};
  }
  return {std::to_string(result.count) + ' ' +
              (result.count == 0 ? std::string("-")
                                 : GridToString(result.solutions[0], line.gameType)) +
              '\n',
          "", false};
}

}  // namespace cw

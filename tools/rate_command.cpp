#include "tools/rate_command.h"

#include "tools/logical_answer.h"
#include "tools/puzzle_file_command.h"

namespace cw {

std::string RatingFields(const logic::Rating& rating) {
  return std::to_string(rating.score) + '\t' + logic::TechniqueName(rating.hardest) + '\t' +
         std::to_string(rating.steps);
}

int RunRate(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err, bool progress) {
  const PuzzleAnswer rate = [](const PuzzleLine& line) {
    std::string error;
    const auto found = SolveUniquePuzzle(line.puzzle, error);
    if (!found) return ItemOutput{"", LineMessage(line.source, line.lineNumber, error), true};
    return ItemOutput{RatingFields(logic::RateSolution(*found)) + '\n', "", false};
  };
  return RunPuzzleFileCommand("rate", args, rate, in, out, err, progress);
}

}  // namespace cw

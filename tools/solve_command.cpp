#include "tools/solve_command.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <string_view>

#include "engine/solution_counter.h"
#include "tools/bounded_line.h"
#include "tools/cli.h"
#include "tools/ordered_runner.h"
#include "tools/puzzle_line.h"

namespace cw {
namespace {

// A year: longer limits are taken as none.
constexpr double kLongestTimeLimit = 365.0 * 24 * 60 * 60;

std::string_view Trim(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// The start of a message about a line: "cellwright-cli: <source>, line <n>: ".
std::string Where(const std::string& source, int lineNumber) {
  return "cellwright-cli: " + source + ", line " + std::to_string(lineNumber) + ": ";
}

ItemOutput SolveLine(const std::string& text, int lineNumber, const std::string& source,
                     double timeLimit) {
  Grid puzzle;
  int gameType = 0;
  std::string error;
  if (!ReadPuzzleLine(text, puzzle, gameType, error)) {
    return {"", Where(source, lineNumber) + error + "\n", true};
  }
  std::function<bool()> stop;
  // A deadline far enough ahead would overflow steady_clock.
  if (timeLimit > 0 && timeLimit <= kLongestTimeLimit) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(timeLimit));
    stop = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
  }
  const SolveResult result = CountSolutions(puzzle, 2, stop);
  if (result.stopped) {
    return {"? -\n", Where(source, lineNumber) + "not decided within the time limit\n", true};
  }
  return {std::to_string(result.count) + ' ' +
              (result.count == 0 ? std::string("-") : GridToString(result.solutions[0], gameType)) +
              '\n',
          "", false};
}

}  // namespace

int RunSolve(std::istream& in, const std::string& source, const SolveOptions& options,
             std::ostream& out, std::ostream& err) {
  int lineNumber = 0;
  std::string line;
  bool ended = false;
  const std::function<std::optional<Item>()> next = [&]() -> std::optional<Item> {
    while (!ended) {
      const LineRead read = ReadBoundedLine(in, line);
      if (read == LineRead::kEnd) break;
      ++lineNumber;
      if (read == LineRead::kTooLong) {
        // Not a puzzle file: what follows is not read, nor the rest of this line.
        ended = true;
        return
            [message = Where(source, lineNumber) + "longer than " + std::to_string(kLongestLine) +
                       " bytes, which no puzzle line is; the rest of the input is not read\n"] {
              return ItemOutput{"", message, true};
            };
      }
      std::string_view text = line;
      if (lineNumber == 1) text = WithoutByteOrderMark(text);
      text = Trim(text);
      if (text.empty() || text.front() == '#') continue;
      return [text = std::string(text), number = lineNumber, &source, &options] {
        return SolveLine(text, number, source, options.timeLimit);
      };
    }
    return std::nullopt;
  };
  ProgressLine progress(err, options.progress, "puzzles", 0);
  const RunOutcome outcome = RunInOrder(options.jobs, next, out, err, progress);
  if (!outcome.writeFailed && in.bad()) {
    err << "cellwright-cli: cannot read " << source << '\n';
    return kExitFailure;
  }
  return RunExitCode(outcome, err);
}

}  // namespace cw

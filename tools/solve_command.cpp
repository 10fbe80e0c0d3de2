#include "tools/solve_command.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "engine/grid.h"
#include "engine/solution_counter.h"
#include "tools/cli.h"

namespace cw {
namespace {

std::string_view Trim(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

}  // namespace

int RunSolve(std::istream& in, const std::string& source, std::ostream& out, std::ostream& err) {
  int exitCode = kExitOk;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;

    const auto fail = [&](const std::string& why) {
      err << "cellwright-cli: " << source << ", line " << lineNumber << ": " << why << '\n';
      exitCode = kExitFailure;
    };
    const int gameType = text.size() == 81 ? kClassic : text.size() == 256 ? kSuper : 0;
    if (gameType == 0) {
      fail("a puzzle has 81 symbols (Classic) or 256 (Super), this line has " +
           std::to_string(text.size()));
      continue;
    }
    Grid puzzle;
    std::string error;
    if (!GridFromString(text, gameType, puzzle, error)) {
      fail(error);
      continue;
    }

    const SolveResult result = CountSolutions(puzzle, 2);
    out << result.count << ' '
        << (result.count == 0 ? std::string("-") : GridToString(result.solutions[0], gameType))
        << '\n';
  }
  if (in.bad()) {
    err << "cellwright-cli: cannot read " << source << '\n';
    return kExitFailure;
  }
  out.flush();
  if (!out) {
    err << "cellwright-cli: cannot write the output\n";
    return kExitFailure;
  }
  return exitCode;
}

}  // namespace cw

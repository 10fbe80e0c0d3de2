#include "tools/solve_command.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "engine/engine.h"
#include "tools/cli.h"

namespace cw {
namespace {

// Every puzzle starts the search from the same random state, so the first solution of a puzzle
// with several does not depend on the lines before it.
constexpr uint64_t kSolveSeed = 0;

std::string_view Trim(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// The first solution that the counting search of CheckAndSolve meets: the same search from the
// same random state, stopped there. A full grid is its own solution.
Grid FirstSolution(Engine& engine, const Grid& puzzle) {
  Grid grid = puzzle;
  if (grid.EmptyCount() == 0) return grid;
  CandidateSet cands;
  int emptyCount = 0;
  int smallest = 0;
  bool found = false;
  engine.Random.Randomize(kSolveSeed);
  engine.ComputeCandidates(grid, cands, emptyCount, false, smallest);
  engine.ComputeCandidates(grid, cands, emptyCount, true, smallest);
  engine.SolutionCount = 0;
  engine.SearchSolutions(grid, 1, true, cands, emptyCount, found);
  return grid;
}

}  // namespace

int RunSolve(std::istream& in, const std::string& source, std::ostream& out, std::ostream& err) {
  SilentHost host;
  Engine engine(host);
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

    engine.SetGameType(gameType);
    engine.Random.Randomize(kSolveSeed);
    Grid work = puzzle;
    engine.CheckAndSolve(work);
    const int count = engine.SolutionCount;
    out << count << ' '
        << (count == 0 ? std::string("-") : GridToString(FirstSolution(engine, puzzle), gameType))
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

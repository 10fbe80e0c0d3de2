// rate, explain and generate --rate: the formats other programs read, the steps replayed to the
// solution, and the answers for puzzles logic cannot or must not rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli_run.h"
#include "engine/grid.h"
#include "engine/logic/rating.h"
#include "tests/common/known_puzzles.h"
#include "tools/rate_command.h"

namespace cw {
namespace {

using known::kClassic42Puzzle;
using known::kClassic42Solution;

// Hard for logic: the ladder stops short of the end.
constexpr const char* kStuckPuzzle =
    "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

// Plays the placements and eliminations of explain's step lines on puzzle, checking that each
// eliminated candidate is not the solution's symbol; returns the grid.
std::string Replay(const std::vector<std::string>& steps, std::string grid, int n,
                   const std::string& solution) {
  for (const std::string& step : steps) {
    const std::vector<std::string> fields = Split(step, '\t');
    EXPECT_EQ(fields.size(), 3u) << step;
    if (fields.size() != 3) continue;
    for (int kind = 1; kind <= 2; ++kind) {
      std::istringstream items(fields[static_cast<size_t>(kind)]);
      for (std::string item; items >> item;) {
        int row = 0, column = 0;
        char sign = 0, symbol = 0;
        EXPECT_EQ(std::sscanf(item.c_str(), "r%dc%d%c%c", &row, &column, &sign, &symbol), 4);
        if (row < 1 || row > n || column < 1 || column > n) continue;
        const auto t = static_cast<size_t>((row - 1) * n + column - 1);
        EXPECT_EQ(sign, kind == 1 ? '=' : '-') << item;
        if (sign == '=') grid[t] = symbol;
        if (sign == '-') {
          EXPECT_NE(solution[t], symbol) << item;
        }
      }
    }
  }
  return grid;
}

TEST(CliExplain, StepsReplayedReachTheSolutionInBothSizes) {
  const std::vector<std::string> super = Split(
      Lines(RunTool({"generate", "--type", "super", "--level", "4", "--number", "42"}).out).at(0),
      ' ');
  ASSERT_EQ(super.size(), 5u);
  for (const auto& [puzzle, solution, n] :
       {std::tuple<std::string, std::string, int>{kClassic42Puzzle, kClassic42Solution, 9},
        {super[4], super[3], 16}}) {
    const auto run = RunTool({"explain"}, puzzle + "\n");
    EXPECT_EQ(run.code, kExitOk) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "solved");
    lines.pop_back();
    EXPECT_EQ(Replay(lines, puzzle, n, solution), solution);
  }
}

TEST(CliExplain, SeparatesPuzzlesByABlankLineAndSaysWhereLogicStops) {
  const auto run =
      RunTool({"explain", "--jobs", "2"}, std::string(kClassic42Puzzle) + "\n" + kStuckPuzzle);
  EXPECT_EQ(run.code, kExitOk) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  const auto blank = std::find(lines.begin(), lines.end(), "");
  ASSERT_NE(blank, lines.end());
  EXPECT_EQ(*(blank - 1), "solved");
  EXPECT_EQ(lines.back(), "stuck");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 1);
}

TEST(CliRate, PrintsScoreHardestTechniqueAndStepsPerPuzzle) {
  const auto run = RunTool(
      {"rate"}, std::string("# a comment\n") + kClassic42Puzzle + "\n\n" + kStuckPuzzle + "\n");
  EXPECT_EQ(run.code, kExitOk) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> easy = Split(lines[0], '\t'), hard = Split(lines[1], '\t');
  ASSERT_EQ(easy.size(), 3u);
  ASSERT_EQ(hard.size(), 3u);
  // Game 42 is filled by singles: one step for each of its empty cells.
  EXPECT_EQ(easy[2], std::to_string(std::count(kClassic42Puzzle, kClassic42Puzzle + 81, '.')));
  EXPECT_TRUE(easy[1] == "Full House" || easy[1] == "Hidden Single" || easy[1] == "Naked Single");
  EXPECT_EQ(hard[1], "Trial and Error");
  EXPECT_GT(std::stoi(hard[0]), std::stoi(easy[0]));
}

TEST(CliGenerate, RateAddsTheRatingThatRateGives) {
  const auto made = RunTool(
      {"generate", "--type", "classic", "--level", "4", "--number", "7", "--rate", "--jobs", "1"});
  ASSERT_EQ(made.code, kExitOk) << made.err;
  const std::vector<std::string> parts = Split(Lines(made.out).at(0), '\t');
  ASSERT_EQ(parts.size(), 4u);
  const std::string puzzle = Split(parts[0], ' ').back();
  const auto rated = RunTool({"rate"}, puzzle);
  EXPECT_EQ(rated.out, parts[1] + '\t' + parts[2] + '\t' + parts[3] + '\n');
}

// A Super puzzle so sparse that deciding it takes the solution count half a minute.
constexpr const char* kSparseSuper =
    "................89AB............CDEF89AB............CDEF................8..............."
    "9...............A...............B...............C...............D...............E......."
    "........F.......................................................................";

struct BadPuzzleCase {
  std::string name;
  friend void PrintTo(const BadPuzzleCase& c, std::ostream* os) { *os << c.name; }
  std::string line;
  std::string message;
  std::string rated;      // rate's line for it; none for a malformed line
  std::string explained;  // explain's
  std::vector<std::string> options = {};
};

class CliLogicBadPuzzle : public testing::TestWithParam<BadPuzzleCase> {};

// Every puzzle line gets its answer in its place, a bad one too, so the output lines up with the
// input; a malformed line, which is no puzzle, gets only its message. Bad lines first and last:
// explain's blank lines come only between puzzles.
TEST_P(CliLogicBadPuzzle, IsAnsweredInItsPlaceAndReported) {
  const std::string good = std::string(kClassic42Puzzle) + "\n";
  const std::string bad = GetParam().line + "\n";
  for (const std::string command : {"rate", "explain"}) {
    const std::string alone = RunTool({command}, good).out;
    const std::string answer = command == "rate" ? GetParam().rated : GetParam().explained;
    const std::string separator = command == "explain" && !answer.empty() ? "\n" : "";
    std::vector<std::string> args = {command, "--jobs", "2"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const auto run = RunTool(args, bad + good + bad);
    EXPECT_EQ(run.code, kExitFailure) << command;
    EXPECT_EQ(run.out, answer + separator + alone + separator + answer) << command;
    for (const char* line : {"line 1: ", "line 3: "}) {
      EXPECT_NE(run.err.find(std::string("standard input, ") + line + GetParam().message),
                std::string::npos)
          << command << ": " << run.err;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliLogicBadPuzzle,
    testing::Values(BadPuzzleCase{"Malformed", "12345", "a puzzle has 81 symbols", "", ""},
                    BadPuzzleCase{"ManySolutions", std::string(81, '.'),
                                  "the puzzle has more than one solution",
                                  "-\tmore than one solution\t-\n", "more than one solution\n"},
                    BadPuzzleCase{"NoSolution", "11" + std::string(79, '.'),
                                  "the puzzle has no solution", "-\tno solution\t-\n",
                                  "no solution\n"},
                    BadPuzzleCase{"NotDecidedInTime",
                                  kSparseSuper,
                                  "not decided within the time limit",
                                  "?\tnot decided within the time limit\t-\n",
                                  "not decided within the time limit\n",
                                  // Ample for the good line, even under the sanitizers.
                                  {"--time-limit", "1"}}),
    [](const auto& param) { return param.param.name; });

TEST(CliRate, AFullGridTakesNoStepAndNamesNoTechnique) {
  const auto rated = RunTool({"rate"}, std::string(kClassic42Solution) + "\n");
  EXPECT_EQ(rated.code, kExitOk) << rated.err;
  EXPECT_EQ(rated.out, "0\t-\t0\n");
  EXPECT_EQ(RunTool({"explain"}, std::string(kClassic42Solution) + "\n").out, "solved\n");
}

// A puzzle with one solution may use the uniqueness techniques, in the window and here alike:
// without them this one needs a forcing chain.
TEST(CliRate, RatesAPuzzleAsTheWindowDoes) {
  const std::string puzzle =
      "..2.4.3.86....2.4...8...7..5.......7......9....4371..5...91....4.32...8..6.......";
  Grid grid;
  std::string error;
  ASSERT_TRUE(GridFromString(puzzle, kClassic, grid, error)) << error;
  const logic::Rating inWindow = logic::RatePuzzle(grid, {}, true);
  EXPECT_NE(inWindow.hardest, logic::Technique::kForcingChain);
  const auto rated = RunTool({"rate"}, puzzle + "\n");
  EXPECT_EQ(rated.code, kExitOk) << rated.err;
  EXPECT_EQ(rated.out, RatingFields(inWindow) + "\n");
}

TEST(CliRate, UsageErrors) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"rate", "a.txt", "b.txt"},
                                                                {"explain", "--time-limit", "0"},
                                                                {"generate", "--rate=yes"}}) {
    const auto run = RunTool(args);
    EXPECT_EQ(run.code, kExitUsage) << args[0];
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace cw

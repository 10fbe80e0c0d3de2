#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scripted_host.h"

namespace cw {
namespace {

using Prompt = test::ScriptedHost::Prompt;

const char* const kUnique =
    "..3.29845.7..436.25..8...7...46..39.16...7..438..9456143.9.21588.14.57.672..68439";
const char* const kSolution =
    "613729845978543612542816973254681397169357284387294561436972158891435726725168439";
const Prompt kAskAnother{"Solution found - see if another one exists?", 36};
const Prompt kUniqueMsg{"The solution is unique.", 64};
const Prompt kMoreThanOne{"More than one solution exists!", 48};
const Prompt kNoSolution{"The puzzle has no solution!", 48};
const Prompt kNotSolvable{"This puzzle is not solvable!", 48};
const Prompt kTooFew{
    "Not enough numbers entered for a valid puzzle,\r\nare you sure you want to solve this?", 36};

Grid Parse(const std::string& text) {
  Grid g;
  std::string error;
  EXPECT_TRUE(GridFromString(text, kClassic, g, error)) << error;
  return g;
}

// Row 1 leaves (1,1) and (2,1) to share 1 and 2, while columns 1 and 2 already hold a 2 and a 1
// below: each cell has a candidate but the two cannot both be filled.
Grid NoSolutionPuzzle() {
  Grid g(9);
  for (int x = 3; x <= 9; ++x) g(x, 1) = x;
  g(1, 4) = 2;
  g(2, 7) = 2;
  return g;
}

// The top band of a solved grid emptied: many solutions.
Grid SeveralSolutionsPuzzle() {
  Grid g = Parse(kSolution);
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 9; ++x) g(x, y) = 0;
  return g;
}

struct DialogueCase {
  const char* name;
  Grid puzzle;
  std::vector<int> answers;
  int solutionCount;
  std::vector<Prompt> prompts;
  bool solutionIsGiven;  // Solution receives the known solution
};

class SolveMode : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(SolveMode, HoldsTheDialogue) {
  const DialogueCase& c = GetParam();
  test::ScriptedHost host;
  host.answers.assign(c.answers.begin(), c.answers.end());
  Engine engine(host);
  engine.SolveMode = true;
  Grid grid = c.puzzle;
  engine.CheckAndSolve(grid);
  EXPECT_EQ(engine.SolutionCount, c.solutionCount);
  EXPECT_EQ(host.prompts, c.prompts);
  if (c.solutionIsGiven) {
    EXPECT_EQ(engine.Solution, Parse(kSolution));
  }
}

Grid WithGivens(int givens) {
  Grid g = Parse(kSolution);
  for (int t = givens; t < 81; ++t) g.At(t) = 0;
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogue, SolveMode,
    ::testing::Values(
        DialogueCase{"unique", Parse(kUnique), {6}, 1, {kAskAnother, kUniqueMsg}, true},
        DialogueCase{"declined", Parse(kUnique), {7}, 1, {kAskAnother}, true},
        DialogueCase{
            "several", SeveralSolutionsPuzzle(), {6}, 2, {kAskAnother, kMoreThanOne}, false},
        DialogueCase{"none", NoSolutionPuzzle(), {6}, 0, {kTooFew, kNoSolution}, false},
        DialogueCase{"contradiction",
                     [] {
                       Grid g = Parse(kUnique);
                       g(1, 1) = 3;  // 3 already stands in row 1
                       return g;
                     }(),
                     {},
                     0,
                     {kNotSolvable},
                     false},
        DialogueCase{"too few, declined", WithGivens(18), {7}, 0, {kTooFew}, false},
        DialogueCase{"nineteen givens ask nothing", WithGivens(19), {7}, 1, {kAskAnother}, false},
        DialogueCase{"complete grid", Parse(kSolution), {}, 1, {kUniqueMsg}, true}),
    [](const ::testing::TestParamInfo<DialogueCase>& p) {
      std::string name = p.param.name;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(SolveModeThreshold, SuperAsksBelowNinetySixGivens) {
  // A solved Super grid from the generator, cut down to 95 and 96 givens.
  SilentHost silent;
  Engine maker(silent);
  maker.SetGameType(kSuper);
  maker.GenerateGame(1);
  for (int givens : {95, 96}) {
    test::ScriptedHost host;
    Engine engine(host);
    engine.SetGameType(kSuper);
    engine.SolveMode = true;
    Grid g = maker.Solution;
    for (int t = givens; t < 256; ++t) g.At(t) = 0;
    engine.CheckAndSolve(g);  // every question answered No
    const bool asked = !host.prompts.empty() && host.prompts.front() == kTooFew;
    EXPECT_EQ(asked, givens == 95) << givens;
  }
}

TEST(CheckAndSolve, SilentCountsWithoutMessages) {
  Grid contradiction = Parse(kSolution);
  contradiction(1, 1) = contradiction(2, 1);
  const struct {
    Grid grid;
    int count;
  } cases[] = {{Parse(kUnique), 1},
               {SeveralSolutionsPuzzle(), 2},
               {NoSolutionPuzzle(), 0},
               {contradiction, 0}};
  test::ScriptedHost host;
  Engine engine(host);
  for (const auto& c : cases) {
    Grid grid = c.grid;
    engine.CheckAndSolve(grid);
    EXPECT_EQ(engine.SolutionCount, c.count);
    if (c.count < 2) {
      EXPECT_EQ(grid, c.grid);  // a count that ends at 0 or 1 leaves the grid as it was
    }
  }
  EXPECT_TRUE(host.prompts.empty());
}

}  // namespace
}  // namespace cw

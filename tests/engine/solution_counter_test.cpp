#include "engine/solution_counter.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace cw {
namespace {

const char* const kUnique =
    "..3.29845.7..436.25..8...7...46..39.16...7..438..9456143.9.21588.14.57.672..68439";
const char* const kSolution =
    "613729845978543612542816973254681397169357284387294561436972158891435726725168439";

Grid Parse(const std::string& text, int gameType = kClassic) {
  Grid g;
  std::string error;
  EXPECT_TRUE(GridFromString(text, gameType, g, error)) << error;
  return g;
}

// A solved Super grid: row r holds (r * 4 + r / 4 + c) mod 16 + 1 in column c.
Grid SolvedSuper() {
  Grid g(16);
  for (int t = 0; t < 256; ++t) {
    const int r = t / 16, c = t % 16;
    g.At(t) = (r * 4 + r / 4 + c) % 16 + 1;
  }
  return g;
}

// Checks the promises every result keeps: each solution is a full valid grid keeping the givens,
// and the solutions are distinct and as many as counted.
void ExpectSoundResult(const Grid& puzzle, const SolveResult& result) {
  ASSERT_EQ(static_cast<int>(result.solutions.size()), result.count);
  const int n = puzzle.Size();
  const int box = n == 16 ? 4 : 3;
  std::set<std::string> seen;
  for (const Grid& s : result.solutions) {
    ASSERT_EQ(s.Size(), n);
    for (int t = 0; t < n * n; ++t) {
      ASSERT_GE(s.At(t), 1);
      ASSERT_LE(s.At(t), n);
      if (puzzle.At(t) != 0) {
        ASSERT_EQ(s.At(t), puzzle.At(t)) << "given " << t << " changed";
      }
    }
    for (int u = 0; u < n; ++u) {
      uint32_t row = 0, col = 0, boxBits = 0;
      for (int i = 0; i < n; ++i) {
        row |= 1u << s.At(u * n + i);
        col |= 1u << s.At(i * n + u);
        boxBits |= 1u << s.At((u / box * box + i / box) * n + u % box * box + i % box);
      }
      const uint32_t all = ((1u << n) - 1) << 1;
      ASSERT_EQ(row, all);
      ASSERT_EQ(col, all);
      ASSERT_EQ(boxBits, all);
    }
    EXPECT_TRUE(seen.insert(GridToString(s, n == 16 ? kSuper : kClassic)).second)
        << "a solution found twice";
  }
}

struct CountCase {
  const char* name;
  Grid puzzle;
  int limit;
  int count;
};

class CountSolutionsCase : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountSolutionsCase, CountsUpToTheLimit) {
  const CountCase& c = GetParam();
  const SolveResult result = CountSolutions(c.puzzle, c.limit);
  EXPECT_EQ(result.count, c.count);
  EXPECT_FALSE(result.stopped);
  ExpectSoundResult(c.puzzle, result);
}

Grid With(Grid g, int t, int value) {
  g.At(t) = value;
  return g;
}

// Row 1 leaves its first two cells to share 1 and 2, while columns 1 and 2 hold a 2 and a 1
// further down: every cell has a candidate, yet the grid cannot be filled.
Grid NoSolutionPuzzle() {
  Grid g(9);
  for (int x = 3; x <= 9; ++x) g(x, 1) = x;
  g(1, 4) = 2;
  g(2, 7) = 2;
  return g;
}

// The top band of a solved Super grid emptied: its four rows can be filled in any order, and more.
Grid SeveralSuper() {
  Grid g = SolvedSuper();
  for (int t = 0; t < 64; ++t) g.At(t) = 0;
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CountSolutionsCase,
    ::testing::Values(CountCase{"unique", Parse(kUnique), 2, 1},
                      CountCase{"full grid", Parse(kSolution), 2, 1},
                      CountCase{"full Super grid", SolvedSuper(), 2, 1},
                      CountCase{"empty grid", Grid(9), 2, 2},
                      CountCase{"empty Super grid", Grid(16), 2, 2},
                      CountCase{"empty grid, many kept", Grid(9), 1000, 1000},
                      CountCase{"several Super", SeveralSuper(), 20, 20},
                      CountCase{"no solution", NoSolutionPuzzle(), 2, 0},
                      CountCase{"twice in a row", With(Parse(kUnique), 0, 3), 2, 0},
                      CountCase{"twice in a column", With(Parse(kUnique), 0, 5), 2, 0},
                      CountCase{"twice in a box", With(Parse(kUnique), 0, 7), 2, 0},
                      CountCase{"twice in a full grid", With(Parse(kSolution), 0, 7), 2, 0},
                      CountCase{"value above the size", With(Parse(kUnique), 0, 10), 2, 0},
                      CountCase{"negative value", With(Parse(kUnique), 0, -1), 2, 0},
                      CountCase{"Super value above the size", With(Grid(16), 17, 17), 2, 0},
                      CountCase{"neither Classic nor Super", Grid(4), 2, 0},
                      CountCase{"limit below one counts as one", Grid(9), 0, 1}),
    [](const ::testing::TestParamInfo<CountCase>& p) {
      std::string name = p.param.name;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(CountSolutions, KeepsTheOnlySolution) {
  const SolveResult result = CountSolutions(Parse(kUnique), 2);
  ASSERT_EQ(result.count, 1);
  EXPECT_EQ(result.solutions[0], Parse(kSolution));
}

TEST(CountSolutions, GivesTheSameSolutionsEveryTime) {
  const Grid puzzle = SeveralSuper();
  const SolveResult first = CountSolutions(puzzle, 5);
  CountSolutions(Grid(9), 3);
  EXPECT_EQ(CountSolutions(puzzle, 5).solutions, first.solutions);
}

TEST(CountSolutions, StopEndsTheSearch) {
  int polls = 0;
  // The empty Super grid has far more solutions than any search could list.
  const SolveResult result = CountSolutions(Grid(16), INT_MAX, [&] { return ++polls == 3; });
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(polls, 3);
  EXPECT_LT(result.count, INT_MAX);
  ExpectSoundResult(Grid(16), result);
}

TEST(CountSolutions, StopThatSaysNoChangesNothing) {
  int polls = 0;
  const Grid puzzle = Grid(9);
  const SolveResult expected = CountSolutions(puzzle, 10000);
  const SolveResult result = CountSolutions(puzzle, 10000, [&] { return ++polls < 0; });
  EXPECT_GT(polls, 0) << "the search never asked";
  EXPECT_FALSE(result.stopped);
  EXPECT_EQ(result.solutions, expected.solutions);
}

}  // namespace
}  // namespace cw

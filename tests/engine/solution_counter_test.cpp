#include "engine/solution_counter.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <set>
#include <string>

#include "case_name.h"
#include "tests/common/known_puzzles.h"

namespace cw {
namespace {

const char* const kUnique = known::kClassic42Puzzle;
const char* const kSolution = known::kClassic42Solution;

// Random givens kept from generated Super solutions (plus a wrong value in the second) on which
// a plain depth-first search went on for minutes after an early wrong guess.
const char* const kSuperLongTailSeveral =
    "...1....8...4.A3E.....4........8..4......E.79...........F........A..C...5............."
    "..A.6...25DE..F...3..98.6..........0...4....9........06..............................D"
    "....4..8.9F...........B.......0E..8..2.9..C7.......F...D.......CB........2.........C";
const char* const kSuperLongTailNone =
    "..F.13D8....E..7..8A....1.4...35.2E.A.B.3.8D....9..CE7...A0F.8..C.B8.....D35..6....D4C"
    ".A7.E..0.8F75..8..A2.9......A0D....4..137BAB...E.D.0......3...54A...B...19.5..8.CB...1"
    "3....F......9..4D..0...E....4.......D.......B...21.......B....D..C8E..C..D...65.....";

Grid Parse(const std::string& text, PuzzleType gameType = kClassic) {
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

// Names the case in test listings instead of a dump of its bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name;
}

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

// The top band of a solved Super grid emptied: its four rows can be filled in any order, and more.
Grid SeveralSuper() {
  Grid g = SolvedSuper();
  for (int t = 0; t < 64; ++t) g.At(t) = 0;
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CountSolutionsCase,
    ::testing::Values(
        CountCase{"unique", Parse(kUnique), 2, 1}, CountCase{"full grid", Parse(kSolution), 2, 1},
        CountCase{"full Super grid", SolvedSuper(), 2, 1}, CountCase{"empty grid", Grid(9), 2, 2},
        CountCase{"empty Super grid", Grid(16), 2, 2},
        CountCase{"empty grid, many kept", Grid(9), 1000, 1000},
        CountCase{"several Super", SeveralSuper(), 20, 20},
        CountCase{"no solution", known::ClassicNoSolution(), 2, 0},
        CountCase{"Super long tail, several", Parse(kSuperLongTailSeveral, kSuper), 2, 2},
        CountCase{"Super long tail, none", Parse(kSuperLongTailNone, kSuper), 2, 0},
        CountCase{"twice in a row", With(Parse(kUnique), 0, 3), 2, 0},
        CountCase{"twice in a column", With(Parse(kUnique), 0, 5), 2, 0},
        CountCase{"twice in a box", With(Parse(kUnique), 0, 7), 2, 0},
        CountCase{"twice in a full grid", With(Parse(kSolution), 0, 7), 2, 0},
        CountCase{"value above the size", With(Parse(kUnique), 0, 10), 2, 0},
        CountCase{"negative value", With(Parse(kUnique), 0, -1), 2, 0},
        CountCase{"Super value above the size", With(Grid(16), 17, 17), 2, 0},
        CountCase{"neither Classic nor Super", Grid(4), 2, 0},
        CountCase{"limit below one counts as one", Grid(9), 0, 1}),
    [](const ::testing::TestParamInfo<CountCase>& p) { return test::CaseName(p.param.name); });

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

class StopCase : public ::testing::TestWithParam<int> {};

TEST_P(StopCase, StopEndsTheSearch) {
  int polls = 0;
  // An empty grid has far more solutions than any search could list.
  const Grid empty(GetParam());
  const SolveResult result = CountSolutions(empty, INT_MAX, [&] { return ++polls == 3; });
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(polls, 3);
  EXPECT_LT(result.count, INT_MAX);
  ExpectSoundResult(empty, result);
}

// Classic and Super grids are counted by different searches.
INSTANTIATE_TEST_SUITE_P(Sizes, StopCase, ::testing::Values(9, 16),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return p.param == 9 ? "Classic" : "Super";
                         });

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

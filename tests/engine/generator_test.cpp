#include <gtest/gtest.h>

#include "engine/engine.h"
#include "grid_printer.h"

namespace cw {
namespace {

// The reference puzzles of the random source: game 42 at "Very Easy".
TEST(Generator, Game42MatchesTheReferencePuzzles) {
  SilentHost host;
  Engine engine(host);
  engine.GenerateGame(42, Level::kVeryEasy);
  EXPECT_EQ(GridToString(engine.Solution(), kClassic),
            "613729845978543612542816973254681397169357284387294561436972158891435726725168439");
  EXPECT_EQ(GridToString(engine.Puzzle(), kClassic),
            "..3.29845.7..436.25..8...7...46..39.16...7..438..9456143.9.21588.14.57.672..68439");
  engine.SetGameType(kSuper);
  engine.GenerateGame(42, Level::kVeryEasy);
  EXPECT_EQ(GridToString(engine.Solution(), kSuper),
            "21E0D7AC465F93B85BF928641EC37DA0A4DC5F3980B762E16873E1B0AD925CF4825E037AFB6149DCB96D"
            "1CF8E4350A721C4A95DE27083F6BF037B4269ADC185EE7C68A93054BF12D4F18625BC9ADE0379302FECD"
            "7816AB45D5AB70413F2EC689CE25AB17D3F084967DB1498F6CEA25033A84C605B279DE1F069F3DE25184"
            "B7CA");
  EXPECT_EQ(GridToString(engine.Puzzle(), kSuper),
            "2.E0.7AC465.93B8.BF9.8.41EC37.A0A4D.5F39..B7.2E168....B0AD92.CF4..5.037A.B.1.9DCB96."
            "1CF8E.350A..1.4A95DE2.0.3F6.F037B4269ADC185.E7.6.A93054BF12D4F.86..BC9A.E0379302.ECD"
            "781.A.45.5AB70.13..EC.8.CE...B17D3F084967.B1498F6C..2..33A84C.05B279D.1.069F3...518."
            "B7.A");
}

// True when removing cell t of puzzle together with its mirror leaves more than one solution.
bool PairIsNeeded(Engine& engine, const Grid& puzzle, int t) {
  const int n = puzzle.Size();
  const int x = t % n, y = t / n;
  Grid trial = puzzle;
  trial(x, y) = 0;
  trial(y, x) = 0;
  return engine.CheckAndSolve(trial) != 1;
}

struct Band {
  PuzzleType type;
  Level level;
  int minGivens;
  int maxGivens;
};

// The type and level, as in test names: "Classic_VeryEasy".
std::string BandName(const Band& band) {
  std::string name = band.type == kSuper ? "Super_" : "Classic_";
  for (const char* c = LevelName(band.level); *c != '\0'; ++c)
    if (*c != ' ') name += *c;
  return name;
}

void PrintTo(const Band& band, std::ostream* os) {
  *os << BandName(band) << " (" << band.minGivens << "-" << band.maxGivens << " givens)";
}

class GeneratedPuzzle : public ::testing::TestWithParam<Band> {};

TEST_P(GeneratedPuzzle, IsSymmetricUniqueAndWithinItsBand) {
  const Band band = GetParam();
  SilentHost host;
  Engine engine(host);
  engine.SetGameType(band.type);
  const int n = engine.GridSize();
  for (int number : {1, 2, 3, 1234567}) {
    ASSERT_TRUE(engine.GenerateGame(number, band.level));
    EXPECT_EQ(engine.GameNumber(), number);
    const Grid solution = engine.Solution();
    const Grid puzzle = engine.Puzzle();
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        EXPECT_EQ(puzzle(x, y) == 0, puzzle(y, x) == 0) << x << "," << y;
        if (puzzle(x, y) != 0) {
          EXPECT_EQ(puzzle(x, y), solution(x, y));
        }
      }
    Grid trial = puzzle;
    EXPECT_EQ(engine.CheckAndSolve(trial), 1);
    // With one solution, a stop-at-first search must reach the solution.
    engine.ComputeCandidates(trial, CellsToScan::kFilled);
    const CandidateScan scan = engine.ComputeCandidates(trial, CellsToScan::kEmpty);
    engine.SearchSolutions(trial, SearchGoal::kFirstSolution, scan);
    EXPECT_EQ(trial, solution);

    const int givens = n * n - puzzle.EmptyCount();
    if (givens >= band.minGivens && givens <= band.maxGivens) continue;
    // Fewer removals than the target: the order ran out, so no pair can go.
    EXPECT_GT(givens, band.maxGivens) << "game " << number;
    for (int t = 0; t < n * n; ++t) {
      if (puzzle.At(t) != 0 && t % n <= t / n) {
        EXPECT_TRUE(PairIsNeeded(engine, puzzle, t)) << t;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GeneratedPuzzle,
    ::testing::Values(Band{kClassic, Level::kVeryEasy, 49, 50},
                      Band{kClassic, Level::kEasy, 39, 40}, Band{kClassic, Level::kMedium, 34, 35},
                      Band{kClassic, Level::kHard, 29, 30}, Band{kClassic, Level::kDevious, 0, 0},
                      Band{kSuper, Level::kVeryEasy, 194, 195},
                      Band{kSuper, Level::kEasy, 164, 165}, Band{kSuper, Level::kMedium, 134, 135},
                      Band{kSuper, Level::kHard, 119, 120},
                      Band{kSuper, Level::kDevious, 109, 110}),
    [](const ::testing::TestParamInfo<Band>& test) { return BandName(test.param); });

TEST(Generator, SameNumberSamePuzzleAndHarderLevelsOnlyRemoveMore) {
  for (PuzzleType type : {kClassic, kSuper}) {
    SilentHost host;
    Engine engine(host);
    engine.SetGameType(type);
    std::vector<Grid> puzzles;
    Grid solution;
    for (const Level level : kLevels) {
      engine.GenerateGame(777, level);
      const Grid first = engine.Puzzle();
      engine.GenerateGame(777, level);
      EXPECT_EQ(engine.Puzzle(), first);
      if (level == Level::kVeryEasy) solution = engine.Solution();
      EXPECT_EQ(engine.Solution(), solution);
      puzzles.push_back(first);
    }
    for (int level = 1; level < kLevelCount; ++level) {
      for (int t = 0; t < engine.GridSize() * engine.GridSize(); ++t) {
        if (puzzles[level].At(t) != 0) {
          EXPECT_NE(puzzles[level - 1].At(t), 0);
        }
      }
    }
  }
}

// Game `number` made the plain way: the solution searched from the seeded random source, then
// each round orders the givens and checks the pairs in that order with the seeded search until
// one goes, every check drawing its levels' shuffles.
Grid PlainPuzzle(Engine& engine, int number, Level level) {
  const int n = engine.GridSize();
  engine.SeedGame(number);
  Grid puzzle(n);
  engine.SearchSolutions(puzzle, SearchGoal::kFirstSolution,
                         engine.ComputeCandidates(puzzle, CellsToScan::kEmpty));
  const int target = RemovalTarget(engine.GameType(), level);
  std::vector<bool> tried(static_cast<size_t>(n * n));
  for (int removed = 0;;) {
    engine.ComputeCandidates(puzzle, CellsToScan::kFilled);
    const CellOrder order = engine.OrderCells(engine.CandidateCounts());
    bool removedOne = false;
    for (int p = 0; p < n * n && !removedOne; ++p) {
      const int t = order[p], x = t % n, y = t / n;
      if (tried[t] || x > y || puzzle(y, x) == 0 || puzzle(x, y) == 0) continue;
      Grid trial = puzzle;
      trial(y, x) = 0;
      trial(x, y) = 0;
      if (engine.CheckAndSolve(trial) == 1) {
        puzzle(y, x) = puzzle(x, y) = 0;
        removed += x == y ? 1 : 2;
        removedOne = true;
      } else {
        tried[t] = true;
      }
    }
    if (!removedOne || removed > target) break;
  }
  return puzzle;
}

// The generator leaves out the seeded searches whose draws no later round uses; the puzzles
// must be those of the plain way at every level, where rounds end on the target or on no pair
// going.
TEST(Generator, MakesThePuzzlesOfThePlainRemoval) {
  for (PuzzleType type : {kClassic, kSuper}) {
    SilentHost host;
    Engine engine(host), plain(host);
    engine.SetGameType(type);
    plain.SetGameType(type);
    const int games = type == kClassic ? 200 : 10;
    for (const Level level : kLevels) {
      for (int number = 1; number <= games; ++number) {
        engine.GenerateGame(number, level);
        ASSERT_EQ(engine.Puzzle(), PlainPuzzle(plain, number, level))
            << LevelName(level) << " game " << number;
      }
    }
  }
}

TEST(Generator, DrawnNumbersStayInRange) {
  SilentHost host;
  Engine engine(host);
  for (int i = 0; i < 5; ++i) {
    const int number = engine.SeedGame(0);
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 10'000'000);
    EXPECT_EQ(engine.GameNumber(), number);
  }
}

}  // namespace
}  // namespace cw

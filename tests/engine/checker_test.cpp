#include <gtest/gtest.h>

#include "engine/engine.h"
#include "grid_printer.h"

namespace cw {
namespace {

const char* const kUnique =
    "..3.29845.7..436.25..8...7...46..39.16...7..438..9456143.9.21588.14.57.672..68439";
const char* const kSolution =
    "613729845978543612542816973254681397169357284387294561436972158891435726725168439";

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

TEST(CheckAndSolve, CountsUpToTwoAndLeavesADecidedGridAsItWas) {
  Grid contradiction = Parse(kSolution);
  contradiction(1, 1) = contradiction(2, 1);
  const struct {
    Grid grid;
    int count;
  } cases[] = {{Parse(kUnique), 1},
               {SeveralSolutionsPuzzle(), 2},
               {NoSolutionPuzzle(), 0},
               {contradiction, 0},
               {Parse(kSolution), 1}};
  SilentHost host;
  Engine engine(host);
  for (const auto& c : cases) {
    Grid grid = c.grid;
    engine.CheckAndSolve(grid);
    EXPECT_EQ(engine.SolutionCount, c.count);
    if (c.count < 2) {
      EXPECT_EQ(grid, c.grid);  // a count that ends at 0 or 1 leaves the grid as it was
    }
  }
}

}  // namespace
}  // namespace cw

// Puzzles the tests of several layers share, in the grid string form of engine/grid.h.
#pragma once

#include <string>

#include "engine/grid.h"

namespace cw::known {

// Game 42, Classic, "Very Easy", and its only solution.
inline constexpr const char* kClassic42Puzzle =
    "..3.29845.7..436.25..8...7...46..39.16...7..438..9456143.9.21588.14.57.672..68439";
inline constexpr const char* kClassic42Solution =
    "613729845978543612542816973254681397169357284387294561436972158891435726725168439";

// A Classic grid without solution though every empty cell keeps a candidate: the top row leaves
// its first two cells to share 1 and 2, while the first two columns both hold a 2 further down.
inline Grid ClassicNoSolution() {
  Grid g(9);
  for (int x = 2; x < 9; ++x) g(x, 0) = x + 1;
  g(0, 3) = 2;
  g(1, 6) = 2;
  return g;
}

// A Super grid without solution that only a long search finds out: symbols 8-F fill the first
// three boxes below row 1, so twelve cells of row 1 share the eight values 1-8, yet every value
// keeps several places. Each entry puts four symbols at (row, column) onwards.
struct SymbolRun {
  int row, column;
  const char* symbols;
};
inline constexpr SymbolRun kSlowSuperWithoutSolution[] = {
    {1, 0, "89AB"}, {2, 0, "CDEF"}, {2, 4, "89AB"}, {3, 4, "CDEF"}, {3, 8, "89AB"}, {1, 8, "CDEF"},
};

inline std::string SlowSuperWithoutSolution() {
  std::string grid(256, '.');
  for (const SymbolRun& run : kSlowSuperWithoutSolution)
    grid.replace(static_cast<size_t>(run.row * 16 + run.column), 4, run.symbols);
  return grid;
}

}  // namespace cw::known

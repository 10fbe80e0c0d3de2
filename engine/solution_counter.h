// Counting the solutions of a puzzle: the fast, deterministic search for everything that only
// needs the answers (checking and solving entered puzzles, the command-line tool). Generation
// keeps Engine::SearchSolutions, whose random cell order decides the puzzles.
//
// Format: a puzzle is a Grid (engine/grid.h) of size 9 (Classic, boxes 3x3) or 16 (Super,
// boxes 4x4); a cell holds 0 when empty or a value 1..N.
//
// Invariants of a result:
//  - 0 <= count <= limit and solutions.size() == count.
//  - Every solution is a full grid of the puzzle's size that keeps every given of the puzzle and
//    holds each value once in every row, column and box; no two solutions are equal.
//  - The search is deterministic: the same puzzle and limit give the same solutions in the same
//    order, whatever was counted before.
//  - When stopped is false, count is min(limit, number of solutions of the puzzle). When stopped
//    is true, count and solutions hold what was found before the stop (fewer than limit).
#pragma once

#include <functional>
#include <vector>

#include "engine/grid.h"

namespace cw {

// What counting the solutions of a grid found.
struct SolveResult {
  int count = 0;                // solutions found, at most the limit asked for
  std::vector<Grid> solutions;  // the solutions found, in the order found (count of them)
  bool stopped = false;         // `stop` returned true before the count was decided
};

// Counts the solutions of puzzle (a 9x9 or 16x16 Grid; 0 = empty) up to limit (>= 1) and keeps
// them. Contradictory givens (two equal values in a row, column or box, or a value out of range)
// give 0 without a search; a full consistent grid is its own unique solution. stop, when set,
// is polled now and then (cheaply: e.g. every few thousand nodes) and ends the search early.
// A grid of any other size has no solution (count 0); a limit below 1 counts as 1.
SolveResult CountSolutions(const Grid& puzzle, int limit, const std::function<bool()>& stop = {});

}  // namespace cw

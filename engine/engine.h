// The puzzle engine: the grids of the game being made and the procedures that make, check and
// solve puzzles. Plain C++; it talks to the program around it only through EngineHost. The
// program reaches it through two calls, GenerateGame (engine/games.h) and CountSolutions
// (engine/solution_counter.h); the class itself is for them and for the engine's tests.
//
// Invariants:
//  - GridSize() == BoxSize() * BoxSize(), and both change only with the puzzle type
//    (SetGameType).
//  - Every grid has the current N x N shape whenever the engine reads it.
//  - After GenerateGame every non-zero cell of Puzzle() equals the same cell of Solution(), and
//    Puzzle() has exactly one solution, Solution(). Puzzle() is symmetric across the main
//    diagonal.
//  - A game number, puzzle type and level always give the same Solution() and Puzzle(): all
//    randomness comes from one random source, reseeded from the game number by SeedGame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "candidates.h"
#include "grid.h"
#include "host.h"
#include "level.h"
#include "random_source.h"

namespace cw {

// A cell order: positions 0..N*N-1 hold cell indices; trailing zeros follow when some cell's
// count is outside 1..N.
using CellOrder = std::array<int, kMaxCells>;

// The cells of a grid ComputeCandidates works on.
enum class CellsToScan { kEmpty, kFilled };

// Where SearchSolutions stops: at the first solution (making a game), or at the second, which
// tells a puzzle with one solution from one with more (checking a puzzle).
enum class SearchGoal { kFirstSolution, kSecondSolution };

// What ComputeCandidates found in a grid.
struct CandidateScan {
  CandidateSet candidates;  // for the cells worked on; empty for the others
  int emptyCells = 0;       // of the whole grid
  // The smallest count among the cells worked on: 0 on a contradiction (two peers with one
  // value, or an empty cell left without candidates); nothing when no cell was worked on.
  std::optional<int> fewest;

  bool Contradiction() const { return fewest == 0; }
};

// How a SearchSolutions ended.
struct SearchResult {
  // The goal was met (the grid holds the last solution found) or the host cancelled the work
  // (the grid is part filled). Otherwise every branch was tried and the grid is as at entry.
  bool stopped = false;
  int solutions = 0;  // found by this search: at most 1 for kFirstSolution, 2 otherwise
};

class Engine {
 public:
  explicit Engine(EngineHost& host);

  // Sets the puzzle type with its grid and box sizes and clears the candidate counts (all 0).
  void SetGameType(PuzzleType gameType);
  PuzzleType GameType() const { return gameType_; }
  int GridSize() const { return gridSize_; }
  int BoxSize() const { return boxSize_; }

  const Grid& Solution() const { return solution_; }
  const Grid& Puzzle() const { return puzzle_; }
  // The number of values still possible in each cell, as the last scan or search left it.
  const Grid& CandidateCounts() const { return candidateCounts_; }
  int GameNumber() const { return gameNumber_; }  // 0 before a game is made

  // --- Random source ----------------------------------------------------------------------
  void SeedRandom(uint64_t seed) { random_.Randomize(seed); }
  const RandomSource& Random() const { return random_; }
  // Seeds the random source from gameNumber and returns it as the game's number; 0 draws a
  // number 0..9,999,999 from the clock-seeded source first.
  int SeedGame(int gameNumber);

  // --- Candidate sets ---------------------------------------------------------------------
  // The candidate set of grid's empty or filled cells, and the candidate count of every cell
  // worked on (the others keep theirs). A filled cell counts its own value unless a peer holds
  // it too.
  CandidateScan ComputeCandidates(const Grid& grid, CellsToScan cells);
  // Takes value v, just placed at (x, y), out of the candidates of the cell's peers (row,
  // column, box), decrementing their counts. False as soon as a peer's count reaches 0; the
  // set and counts are then partly updated and the caller discards them.
  [[nodiscard]] bool PlaceCandidate(CandidateSet& cands, int x, int y, int v);

  // --- Solver -----------------------------------------------------------------------------
  // The cells by ascending count in counts (1..N; others are left out), equal counts in random
  // order (one shuffle of all cells).
  CellOrder OrderCells(const Grid& counts);
  // Depth-first search with forward checking in grid, from scan: the kEmpty scan of grid, with
  // the candidate counts valid for every cell. A grid without empty cells is left alone (no
  // solution counted). After a stop the counts are those forward checking left.
  SearchResult SearchSolutions(Grid& grid, SearchGoal goal, const CandidateScan& scan);

  // --- Checking and solving ---------------------------------------------------------------
  // The number of solutions of grid (searched in place): 0, 1 or 2 (2 means "more than one").
  // Contradictory givens give 0 without a search.
  int CheckAndSolve(Grid& grid);

  // --- Generator --------------------------------------------------------------------------
  // Makes game gameNumber (0 draws one) of the current type at level: seeds, names the game to
  // the host, solves an empty grid into Solution(), copies it into Puzzle() and removes givens.
  // Returns false only when the host cancelled the work. Outside the engine, use the
  // GenerateGame of engine/games.h.
  bool GenerateGame(int gameNumber, Level level);

 private:
  // Removes mirrored pairs from the puzzle while it keeps one solution, until more than target
  // cells are gone or no pair can go.
  void RemoveGivens(int target);
  // CheckAndSolve for a grid whose givens clash nowhere (a puzzle the generator made from its
  // solution), without checking them: the counts of its filled cells are left as they were.
  int CountFromGivens(Grid& grid);
  // The first of pairs[0..count-1] (cells, each standing for itself and its mirror) whose
  // removal from the puzzle leaves one solution, by the counter of the grid's type; -1 when none.
  int FirstUniquePair(const std::array<int, kMaxCells>& pairs, int count);

  EngineHost& host_;
  PuzzleType gameType_ = kClassic;
  int gridSize_ = 9;
  int boxSize_ = 3;
  Grid solution_, puzzle_;
  Grid candidateCounts_;
  int gameNumber_ = 0;
  RandomSource random_;
  Grid trialGrid_;  // the puzzle with a pair removed, searched in place by RemoveGivens
};

}  // namespace cw

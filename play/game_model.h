// The game on the board as plain data: what a saved game holds, what undo restores and what the
// board view draws. No rules live here (see game.h); every field is a value, so a whole model can
// be checked before it is installed in one assignment.
//
// Cells are numbered t = (Y - 1) * N + (X - 1) as in engine/grid.h; pencil mark k = N * t + d - 1
// (see pencil_marks.h). Invariants kept by the rules:
//  - gameInProgress and solveMode are never both true; paused only while gameInProgress.
//  - Every grid has the size of gameType. A given cell holds its puzzle value on the board.
//  - A filled cell of the board has no pencil marks; marks of cells beyond N x N are clear.
#pragma once

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>

#include "engine/grid.h"
#include "play/pencil_marks.h"

namespace cw {

using CellSet = std::bitset<kMaxCells>;

struct GameModel {
  int gameType = kClassic;
  int level = 0;       // the level of the game on the board, 0..4
  int gameNumber = 0;  // 0 for a puzzle the player entered
  Grid solution, puzzle, board;
  CellSet given;  // cells shown on the given colour, which the player cannot change
  CellSet red;    // cells whose digit is drawn red: coaching, or wrong after Show Solution
  PencilMarks pencils;

  bool coaching = false;    // wrong digits turn red as they are placed
  bool autoPencil = false;  // every empty cell shows exactly its possible values
  bool gameInProgress = false;
  bool solveMode = false;  // the player is entering a puzzle of their own
  bool paused = false;

  // The clock: date-times in days (see ui::Now); elapsed seconds = (now - startTime) * 86400.
  double startTime = 0;
  double pausedFor = 0;         // elapsed days when the game was paused
  bool bestTimeAllowed = true;  // false makes the game a practice game
  int finishTime = 0;           // whole seconds of the game just solved; 0 = no result waiting

  int Size() const { return GridSizeOf(gameType); }
  int BoxSize() const { return BoxSizeOf(gameType); }
  int CellCount() const { return Size() * Size(); }
  bool operator==(const GameModel&) const = default;
};

// Days on the clock as the whole seconds it shows (halves to even). The clock stops at the
// largest count a saved game can hold rather than wrapping to a negative time.
inline int ClockSeconds(double days) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::nearbyint(days * 86400.0), 0.0, kLargest));
}

// An empty board of gameType: no game, every grid cleared, nothing pencilled.
GameModel EmptyModel(int gameType);

}  // namespace cw

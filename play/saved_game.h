// Saved games (".sud" files) as text: the game's model written out and read back. No file is
// touched here; the caller reads and writes the bytes.
//
// Lines end in CR LF and fields are joined by "|":
//   1  Sudoku|<major>.<minor>.<revision>
//   2  <game number>|<level 0..4>|<elapsed seconds>|<True/False: counts for the best
//      times>|<True/False: a puzzle being entered>|<type 1 Classic, 2 Super>
//   3  the solution as grid text
//   4  the puzzle (the givens) as grid text
//   5  the player's board as grid text
//   6  the pencil marks: 4096 characters "0" or "1" in mark order (see pencil_marks.h)
// A puzzle being entered has no solution and no puzzle line: its board is line 3 and its marks
// line 4. The unfinished game kept between runs adds one line after the marks,
// "Choices|<True/False: coaching>|<True/False: auto pencil>"; other files end with the marks. Files
// of earlier versions have only the first four fields on line 2 and are games of the puzzle type on
// the board.
//
// Grid text: the bounds 1|N|1|N and then the N x N values column by column, each column from
// the top row down (a Classic grid line has 85 fields).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "play/game_model.h"

namespace cw {

std::string GridToText(const Grid& grid);
// The grid of a line of grid text for a puzzle of gameType. Fields after the last value are
// ignored. On a fault returns nothing and says in error which field is wrong and why.
std::optional<Grid> TextToGrid(std::string_view text, PuzzleType gameType, std::string& error);

// The file's text for a game in progress or a puzzle being entered. elapsedSeconds is the time
// played so far (an entry always writes 0); version reads like "2.1.0".
std::string SavedGameText(const GameModel& model, int elapsedSeconds, std::string_view version);

// The same text for the unfinished game kept between runs: the player's coaching and auto-pencil
// choices come back with it.
std::string KeptGameText(const GameModel& model, int elapsedSeconds, std::string_view version);

struct LoadedGame {
  enum class Status {
    kLoaded,
    kNotSavedGame,  // the first field is not "Sudoku": an earlier version's file or none at all
    kDamaged,       // error names the line and the field at fault
  };
  Status status = Status::kDamaged;
  GameModel model;  // complete only when loaded
  std::string error;
};

// Reads and checks a whole file's text. A loaded game runs from now with the time it had
// played; coaching and auto pencil are as a choices line names them (off without one) and left
// for the caller to apply. currentType is the
// puzzle type of a file that does not name one.
LoadedGame ReadSavedGame(std::string_view text, PuzzleType currentType, ClockTime now);

}  // namespace cw

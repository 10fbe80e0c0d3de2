// What must hold for any text given to the saved-game reader, whatever its bytes: a refused file
// says why, and a loaded one is a consistent model that saves and loads back unchanged. Used by
// the fuzz target and by the test that replays its corpus.
#pragma once

#include <string>
#include <string_view>

#include "play/saved_game.h"

namespace cw {

// "" when everything holds, else what did not.
inline std::string CheckSavedGame(std::string_view text) {
  constexpr ClockTime kNow{std::chrono::hours(1000)};
  for (const PuzzleType currentType : kPuzzleTypes) {
    const LoadedGame loaded = ReadSavedGame(text, currentType, kNow);
    if (loaded.status != LoadedGame::Status::kLoaded) {
      if (loaded.status == LoadedGame::Status::kDamaged && loaded.error.empty())
        return "a damaged file without a reason";
      continue;
    }
    const GameModel& m = loaded.model;
    if (m.mode == Mode::kIdle) return "neither a game nor an entry";
    const int n = m.Size();
    if (m.solution.Size() != n || m.puzzle.Size() != n || m.board.Size() != n)
      return "a grid of the wrong size";
    for (int t = 0; t < m.CellCount(); ++t) {
      if (m.given[t] && m.board.At(t) != m.puzzle.At(t)) return "a given changed on the board";
      for (int d = 1; d <= n; ++d) {
        if (m.board.At(t) != 0 && m.pencils[PencilIndex(n, t, d)]) return "a mark in a filled cell";
      }
    }
    for (int k = n * n * n; k < kPencilCount; ++k) {
      if (m.pencils[k]) return "a mark beyond the grid";
    }
    const int seconds = ClockSeconds(kNow - m.startTime);
    // The kept game's text: a saved game's and the coaching and auto-pencil choices it may hold.
    const LoadedGame again = ReadSavedGame(KeptGameText(m, seconds, "2.1.0"), currentType, kNow);
    if (again.status != LoadedGame::Status::kLoaded) return "a saved game refused: " + again.error;
    if (!(again.model == m)) return "a saved game loaded back different";
  }
  return "";
}

}  // namespace cw

// The play flags of the main window and the process-wide values that go with a game.
// Plain data: the window owns one instance; the play and flow code read and change it.
#pragma once

namespace cw {

struct PlayState {
  bool GameInProgress = false;  // a game is being played (never together with SolveMode)
  bool Paused = false;          // only meaningful while GameInProgress
  double StartTime = 0;         // date-time in days; elapsed seconds = (now - StartTime) * 86400
  double PausedFor = 0;         // elapsed days at the last pause
  bool BestTimeAllowed = true;  // false makes the game a practice game
  int FinishTime = 0;           // whole seconds of the game just solved; 0 = no result waiting
  int SelectedGame = 0;         // number chosen in the select-game dialog; 0 = none
  int SelectedDigit = 0;        // value a board click places: 1..N, or -1/0 for the eraser
};

}  // namespace cw

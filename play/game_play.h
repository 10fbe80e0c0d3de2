// Everything the player does on the board of the main window: choosing and placing digits,
// finishing a game, pencil marks and auto pencil, coaching and the move history.
//
// The board's labels are the record of the game as the player sees it: a cell's caption is its
// text, a cell whose background is GivenColour is a given, and a candidate mark is pencilled in
// exactly when its label is visible. Engine::Board holds the values behind the captions.
#pragma once

#include <functional>
#include <string>

#include "display/board.h"
#include "display/digit_toolbar.h"
#include "display/display_settings.h"
#include "engine/engine.h"
#include "play/best_times.h"
#include "play/move_history.h"
#include "play/play_state.h"

class QAction;
class QWidget;

namespace cw {

class GamePlay {
 public:
  struct Controls {
    Engine& engine;
    PlayState& play;
    const DisplaySettings& display;
    BestTimesTable& bestTimes;
    Board& board;
    DigitToolbar& tbrDigits;
    QAction& mnuAutoPencil;
    QAction& mnuCoaching;
    QWidget& owner;  // the main window: owner of messages and of the best-times dialog
    // Stops the clock and disables Show Solution when the grid is completed.
    std::function<void()> stopGame;
  };

  explicit GamePlay(Controls controls);

  // --- Choosing and placing digits --------------------------------------------------------
  // A toolbar button: a symbol or the eraser selects it; 18 undoes, 19 redoes.
  void ToolbarClick(int index);
  // A typed character selects a digit as its toolbar button would.
  void KeyPress(int charCode);
  // A mouse button pressed on cell label t, or on candidate label k.
  void CellMouseDown(int t, Qt::MouseButton button);
  void PencilMouseDown(int k, Qt::MouseButton button);
  // SelectedDigit after a change of puzzle type: a value the new grid cannot hold is dropped.
  void FitSelectionToType();

  // --- Pencil marks -------------------------------------------------------------------------
  void HidePencils(int cell) { c_.board.HidePencils(cell); }
  // With auto pencil on during a game, every empty cell shows exactly its possible values.
  void RefreshAutoPencil();
  std::string PencilState() const;
  void SetPencilState(const std::string& text);
  void AutoPencilClick();
  void ClearPencilClick();

  // --- Coaching -----------------------------------------------------------------------------
  // Cell t's digit turns red when coaching is on and it differs from solutionValue.
  void CoachCell(int t, int solutionValue);
  void CoachAll();
  void CoachingClick();

  // --- Move history ---------------------------------------------------------------------------
  void ResetUndo() { history.ResetUndo(); }
  void PushUndo();
  void UndoMove();
  void RedoMove();

  MoveHistory history;

 private:
  bool IsGiven(int t) const;
  QString Text(int value) const;
  void PlaceClick(int t, Qt::MouseButton button);
  void LeftClick(int t, int x, int y);
  void RightClick(int t, int x, int y);
  void Complete();
  bool AskPracticeGame(const char* firstLine);
  void Restore(const MoveRecord* record);

  Controls c_;
};

}  // namespace cw

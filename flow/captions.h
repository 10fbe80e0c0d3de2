// The texts that name the state of the game: the window title (with the running time while a
// game is played), the caption of the Show Solution button and the game label under the board.
#pragma once

#include <QString>

#include "play/game_model.h"

class QWidget;

namespace cw {

class ClientArea;

// "Cellwright V2.1.0", with " SOLVE MODE" while a puzzle is entered.
QString StateTitle(const GameModel& model);
// "Cellwright - Time: 5:30", with "   PRACTICE GAME" for a practice game.
QString TimeTitle(int seconds, bool bestTimeAllowed);
// "Game: 42/Medium", "Entered Puzzle" (number 0) or "Solve Mode".
QString GameLabel(const GameModel& model);

// Writes the state's captions into the window and its controls.
class Captions {
 public:
  // window and form must outlive the captions.
  Captions(QWidget& window, ClientArea& form) : window_(window), form_(form) {}

  // The title for the state and the caption of the Show Solution button.
  void ShowCaption(const GameModel& model);
  void ShowGameLabel(const QString& label);
  // Long work in progress: the title says how to stop it.
  void ShowStopHint(const GameModel& model);
  // The clock's tick: the running time in the title.
  void ShowTime(int seconds, bool bestTimeAllowed);

 private:
  QWidget& window_;
  ClientArea& form_;
};

}  // namespace cw

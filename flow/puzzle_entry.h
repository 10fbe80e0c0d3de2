// The player's own puzzle: Enter Puzzle empties the board for the givens, Clear Solution shows
// the entry plain again, and Solve Puzzle checks the entry, finds its solutions with the player
// and, when there is one, makes it a game.
#pragma once

#include <QObject>

#include "play/game.h"

class QWidget;

namespace cw {

class CommandTable;
class GameCourse;
class ClientArea;

class PuzzleEntry : public QObject {
  Q_OBJECT

 public:
  // Everything passed in must outlive the entry.
  PuzzleEntry(Game& game, GameCourse& course, ClientArea& form, CommandTable& commands,
              QWidget& owner);

  void EnterPuzzleCommand();
  void ClearSolutionCommand();
  // The Solve Puzzle button: runs only while a puzzle is being entered.
  void SolvePuzzleCommand();

 private:
  // The solution the player ends the dialogue with, or none (count 0).
  struct Outcome {
    int count = 0;
    Grid solution;
  };
  Outcome SolveWithPlayer();
  bool Ask(const QString& question);
  void Tell(const QString& message, int style);

  Game& game_;
  GameCourse& course_;
  ClientArea& form_;
  QWidget& owner_;
};

}  // namespace cw

// The unfinished game kept between runs, for players who ticked "Resume an unfinished game when
// Cellwright starts": at exit the game in progress, or the puzzle being entered, is written to
// the user's data folder; at the next start it comes back with its clock, marks, coaching, auto
// pencil and level. A kept file that cannot be read is set aside beside itself and the player
// is told once; nothing is lost without a word.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace cw {

class Game;
class SavedGames;

class ResumeKeeper : public QObject {
  Q_OBJECT

 public:
  // Everything passed in must outlive the keeper.
  ResumeKeeper(const Game& game, SavedGames& saves, QWidget& window);

  // Puts the kept game on the board, if there is one. False when nothing changed.
  bool Restore();
  // Keeps the game on the board when on and the game is unfinished; otherwise removes an old
  // kept game. False, after telling the player, when the game could not be kept.
  bool Keep(bool on);

  // Where the game is kept: Cellwright/Sudoku/unfinished.sud in the user's data folder.
  static QString Path();
  // Makes Path() answer path instead (empty restores the user's folder). For tests.
  static void SetPathForTests(const QString& path);

 private:
  bool Unfinished() const;
  void SetAside(const QString& why);

  const Game& game_;
  SavedGames& saves_;
  QWidget& window_;
};

}  // namespace cw

// The Select Game command: asks for a game number and, after OK, makes that game at once,
// without the question New Game asks.
#pragma once

#include <QObject>

class QWidget;

namespace cw {

class CommandTable;
class GameCourse;

class SelectGameCommand : public QObject {
  Q_OBJECT

 public:
  // Everything passed in must outlive the command.
  SelectGameCommand(CommandTable& commands, GameCourse& course, QWidget& window);

 private:
  void Run();

  GameCourse& course_;
  QWidget& window_;
};

}  // namespace cw

// The About command: the about box over the window, its link leading to the address the build
// chose, by default the help page that comes with the program.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace cw {

class CommandTable;

// The address the about box links to.
QString AboutLink();

class AboutCommand : public QObject {
  Q_OBJECT

 public:
  AboutCommand(CommandTable& commands, QWidget& window);

 private:
  QWidget& window_;
};

}  // namespace cw

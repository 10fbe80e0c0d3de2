// The About command: the about box over the window, its link leading to the address the build
// chose, by default the help page that comes with the program, shown by name and found where
// the program was installed or built.
#pragma once

#include <QObject>

class QWidget;

namespace cw {

class CommandTable;

class AboutCommand : public QObject {
  Q_OBJECT

 public:
  AboutCommand(CommandTable& commands, QWidget& window);

 private:
  void Show();

  QWidget& window_;
};

}  // namespace cw

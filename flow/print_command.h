// The Print command: the player picks a printer (or a PDF file) and the print panel is printed
// as the window shows it, at its natural size, centred on the page.
#pragma once

#include <QObject>
#include <QString>

class QPrinter;
class QWidget;

namespace cw {

class CommandTable;

class PrintCommand : public QObject {
  Q_OBJECT

 public:
  // panel and window must outlive the command.
  PrintCommand(CommandTable& commands, QWidget& panel, QWidget& window);

  void Run();

 private:
  // Prints the panel; the reason it failed, or empty.
  QString PrintPanel(QPrinter& printer);

  QWidget& panel_;
  QWidget& window_;
};

}  // namespace cw

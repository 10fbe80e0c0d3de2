// The program's own help window: the help page shown where the system can open neither the
// compiled help nor a web browser, so the player always gets help.
#pragma once

#include <QDialog>
#include <QUrl>

namespace cw {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  // page: a local file or a "qrc:" resource holding the help as HTML.
  explicit HelpWindow(const QUrl& page, QWidget* parent = nullptr);
};

}  // namespace cw

// The program's own help window: the help page shown where the system can open neither the
// compiled help nor a web browser, so the player always gets help.
#pragma once

#include <QDialog>
#include <QSize>
#include <QUrl>

namespace cw {

// The window's size on a screen with this much room: the page's own size, or less so that the
// window, its frame and title bar included, stays on the screen with its Close button.
QSize HelpWindowSize(const QSize& available);

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  // page: a local file or a "qrc:" resource holding the help as HTML.
  explicit HelpWindow(const QUrl& page, QWidget* parent = nullptr);
};

}  // namespace cw

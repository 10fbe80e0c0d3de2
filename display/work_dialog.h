// A small window-modal box for long work: what is being done, a bar, and Cancel. The work runs
// elsewhere; the box only shows what it is told and says when the player cancels (Cancel,
// Escape or closing the box).
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace cw {

class WorkDialog : public QDialog {
  Q_OBJECT

 public:
  WorkDialog(const QString& title, QWidget* parent);

  // Shows text and done of total steps.
  void Show(const QString& text, int done, int total);
  QString Text() const;

 private:
  QLabel* text_;
  QProgressBar* bar_;
};

}  // namespace cw

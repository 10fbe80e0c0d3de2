// The Select Game dialog: a frameless light-yellow box in which the player types
// the number of the game to play, 1 to 9999999. Only digits are accepted, typed or pasted, and
// at most seven of them; OK is enabled for a number above 0.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace cw {

class SelectGameDialog : public QDialog {
  Q_OBJECT

 public:
  // The longest game number, in digits.
  static constexpr int kDigits = 7;

  // Centred over parent's window, when there is one.
  explicit SelectGameDialog(QWidget* parent = nullptr);

  // The number chosen with OK; 0 after Cancel or before either.
  int SelectedGame() const { return selectedGame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The box is left through its buttons only: Escape does nothing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* numberEdit_;
  QPushButton* okButton_;
  int selectedGame_ = 0;
};

}  // namespace cw

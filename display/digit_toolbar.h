// The digit toolbar: 19 buttons numbered from 0.
//   0..15  the symbols "0".."9", "A".."F" (0 and 10..15 shown in Super only)
//   16     the eraser          17 Undo          18 Redo
// The symbols and the eraser act as one group: the chosen button shows pressed. The buttons
// wrap into rows, as many to a row as the toolbar's width holds.
#pragma once

#include <QWidget>
#include <array>

#include "play/digit_input.h"

class QButtonGroup;
class QToolButton;

namespace cw {

class DigitToolbar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kButtons = kToolbarButtons;
  // Button size in pixels.
  static constexpr int kButtonWidth = 31;
  static constexpr int kButtonHeight = 30;

  explicit DigitToolbar(QWidget* parent = nullptr);

  QToolButton* Button(int index) const { return buttons_[index]; }
  bool ButtonVisible(int index) const { return visible_[index]; }
  void SetButtonVisible(int index, bool visible);
  // Shows a symbol or the eraser pressed (and releases the others of the group).
  void SetPressed(int index);
  // The pressed symbol or eraser button, -1 when none is.
  int Pressed() const;

  // Wraps the visible buttons into rows for a toolbar width pixels wide; returns the height the
  // rows take, in pixels.
  int Arrange(int width);
  int Rows() const { return rows_; }
  int ButtonsPerRow() const { return perRow_; }

 signals:
  // A symbol or the eraser was clicked.
  void ButtonClick(int index);

 private:
  std::array<QToolButton*, kButtons> buttons_{};
  std::array<bool, kButtons> visible_{};
  QButtonGroup* group_;
  int rows_ = 0;
  int perRow_ = 0;
};

}  // namespace cw

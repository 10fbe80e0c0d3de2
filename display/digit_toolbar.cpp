#include "display/digit_toolbar.h"

#include <QButtonGroup>
#include <QIcon>
#include <QToolButton>
#include <algorithm>

#include "display/pictures.h"

namespace cw {
namespace {

QString Symbol(int index) {
  return index < 10 ? QString::number(index) : QString(QChar('A' + index - 10));
}

}  // namespace

DigitToolbar::DigitToolbar(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  QFont font = this->font();
  font.setBold(true);
  font.setPixelSize(15);
  for (int index = 0; index < kButtons; ++index) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(20, 20));
    if (index < kEraserButton) {
      button->setText(Symbol(index));
      button->setAccessibleName(tr("Digit %1").arg(Symbol(index)));
      button->setFont(font);
    } else if (index == kEraserButton) {
      button->setIcon(QIcon(Picture("eraser.png")));
      button->setAccessibleName(tr("Eraser"));
    } else {
      button->setAccessibleName(index == kUndoButton ? tr("Undo") : tr("Redo"));
      button->setIcon(QIcon(Picture(index == kUndoButton ? "undo.png" : "redo.png")));
      button->setToolTip(index == kUndoButton ? tr("Undo previous move") : tr("Redo move"));
    }
    // Undo and Redo are the command table's.
    if (index <= kEraserButton) {
      button->setCheckable(true);
      group_->addButton(button, index);
      connect(button, &QToolButton::clicked, this, [this, index] { emit ButtonClick(index); });
    }
    buttons_[index] = button;
    visible_[index] = true;
  }
}

void DigitToolbar::SetButtonVisible(int index, bool visible) {
  visible_[index] = visible;
  buttons_[index]->setVisible(visible);
}

void DigitToolbar::SetPressed(int index) {
  if (index >= 0 && index <= kEraserButton) buttons_[index]->setChecked(true);
}

int DigitToolbar::Pressed() const {
  return group_->checkedId();
}

int DigitToolbar::Arrange(int width) {
  perRow_ = std::max(1, width / kButtonWidth);
  int slot = 0;
  for (int index = 0; index < kButtons; ++index) {
    if (!visible_[index]) continue;
    const int row = slot / perRow_;
    const int column = slot % perRow_;
    buttons_[index]->setGeometry(column * kButtonWidth, row * kButtonHeight, kButtonWidth,
                                 kButtonHeight);
    ++slot;
  }
  rows_ = (slot + perRow_ - 1) / perRow_;
  return rows_ * kButtonHeight;
}

}  // namespace cw

#include "display/select_game_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "ui/colour.h"

namespace cw {
namespace {

constexpr int32_t kLightYellow = 0xC0FFFF;

}  // namespace

SelectGameDialog::SelectGameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      numberEdit_(new QLineEdit(this)),
      okButton_(new QPushButton(tr("&OK"), this)) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ui::ToQColor(kLightYellow));
  setPalette(palette);
  setAutoFillBackground(true);

  auto* title = new QLabel(tr("Select a game to play"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  numberEdit_->setAccessibleName("Game number");
  // A whole edit that is not at most seven digits is refused, so a pasted letter or an eighth
  // digit changes nothing, while typing over a selection still replaces it.
  numberEdit_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kDigits)), numberEdit_));
  okButton_->setAccessibleName("OK");
  okButton_->setDefault(true);
  okButton_->setEnabled(false);
  auto* cancel = new QPushButton(tr("&Cancel"), this);
  cancel->setAccessibleName("Cancel");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 18, 14);
  layout->addWidget(title);
  layout->addWidget(new QLabel(tr("Enter a number from 1 to 9999999"), this));
  layout->addWidget(numberEdit_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(numberEdit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { okButton_->setEnabled(text.toInt() > 0); });
  connect(okButton_, &QPushButton::clicked, this, [this] {
    selectedGame_ = numberEdit_->text().toInt();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    selectedGame_ = 0;
    reject();
  });
  if (parent != nullptr) {
    adjustSize();
    move(parent->window()->frameGeometry().center() - rect().center());
  }
}

void SelectGameDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // Without a frame of its own, four lines along the edges mark the box.
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SelectGameDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace cw

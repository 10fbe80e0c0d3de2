#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace cw::ui {
namespace {

MessageResponder& Responder() {
  static MessageResponder responder;
  return responder;
}

QMessageBox::Icon IconFor(int style) {
  switch (style & 0x70) {
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

void SetMessageResponder(MessageResponder responder) {
  Responder() = std::move(responder);
}

int CentredMsgBox(const QString& prompt, int style, QWidget* owner) {
  if (!owner) owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  if (Responder()) return Responder()(MessagePrompt{prompt, style, owner});

  const bool yesNo = (style & 7) == 4;
  QMessageBox box(IconFor(style), QStringLiteral("Sudoku"), prompt,
                  yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, owner);
  box.setWindowModality(Qt::ApplicationModal);
  if (owner) {
    // Centre over the owner once, as the box first appears; the player may move it after.
    box.adjustSize();
    const QRect frame = owner->frameGeometry();
    const QSize size = box.sizeHint();
    box.move(frame.left() + (frame.width() - size.width()) / 2,
             frame.top() + (frame.height() - size.height()) / 2);
  }
  const int pressed = box.exec();
  if (!yesNo) return 1;
  return pressed == QMessageBox::Yes ? 6 : 7;
}

}  // namespace cw::ui

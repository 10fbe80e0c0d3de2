#include "ui/message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace cw::ui {
namespace {

MessageResponder& Responder() {
  static MessageResponder responder;
  return responder;
}

QMessageBox::Icon IconFor(MessageKind kind) {
  switch (kind) {
    case MessageKind::Question:
      return QMessageBox::Question;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Plain:
      break;
  }
  return QMessageBox::NoIcon;
}

// A box that places itself over its owner's frame once its text has wrapped (QMessageBox fixes
// its size only as it shows), and always wholly on the owner's screen.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (placed_ || !parentWidget()) return;
    placed_ = true;
    const QWidget* owner = parentWidget()->window();
    const QRect frame = owner->frameGeometry();
    // The box's own frame is not known before it is mapped: take the owner's decorations.
    const QSize decorations = frame.size() - owner->geometry().size();
    const QSize outer = size() + decorations;
    QPoint topLeft(frame.left() + (frame.width() - outer.width()) / 2,
                   frame.top() + (frame.height() - outer.height()) / 2);
    const QScreen* screen = owner->screen() ? owner->screen() : QApplication::primaryScreen();
    if (screen) {
      const QRect room = screen->availableGeometry();
      topLeft.setX(std::clamp(topLeft.x(), room.left(),
                              std::max(room.left(), room.right() + 1 - outer.width())));
      topLeft.setY(std::clamp(topLeft.y(), room.top(),
                              std::max(room.top(), room.bottom() + 1 - outer.height())));
    }
    move(topLeft);
  }

 private:
  bool placed_ = false;  // the player may move the box afterwards
};

}  // namespace

void SetMessageResponder(MessageResponder responder) {
  Responder() = std::move(responder);
}

Answer ShowMessage(const QString& text, MessageKind kind, QWidget* owner) {
  if (!owner) owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  if (Responder()) return Responder()(MessagePrompt{text, kind, owner});

  const bool question = kind == MessageKind::Question;
  CentredBox box(IconFor(kind), QCoreApplication::translate("MessageBox", "Sudoku"), text,
                 question ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, owner);
  box.setWindowModality(Qt::ApplicationModal);
  const int pressed = box.exec();
  if (!question) return Answer::Ok;
  return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool AskYesNo(const QString& question, QWidget* owner) {
  return ShowMessage(question, MessageKind::Question, owner) == Answer::Yes;
}

}  // namespace cw::ui

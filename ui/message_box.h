// Every message and question of the program: a modal box titled "Sudoku", centred over the
// window that owns it. Tests install a responder that records and answers without a window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace cw {

// The box's icon and buttons: a question has Yes and No, every other kind OK.
enum class MessageKind { Plain, Information, Warning, Question };
// The button the player pressed.
enum class Answer { Ok, Yes, No };

}  // namespace cw

namespace cw::ui {

struct MessagePrompt {
  QString text;
  MessageKind kind = MessageKind::Plain;
  QWidget* owner = nullptr;
};
using MessageResponder = std::function<Answer(const MessagePrompt&)>;

// Shows the box over owner (or over the active window when owner is null) and returns the
// button pressed.
Answer ShowMessage(const QString& text, MessageKind kind, QWidget* owner = nullptr);
// Asks a Yes/No question; true for Yes.
bool AskYesNo(const QString& question, QWidget* owner = nullptr);

// Replaces the real box (pass an empty function to restore it). For tests.
void SetMessageResponder(MessageResponder responder);

}  // namespace cw::ui

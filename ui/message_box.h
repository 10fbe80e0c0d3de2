// Every message and question of the program: a modal box titled "Sudoku", centred over the
// window that owns it. Tests install a responder that records and answers without a window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace cw {

// Message-box styles and results.
inline constexpr int kMbOk = 0;
inline constexpr int kMbYesNo = 4;
inline constexpr int kMbQuestion = 32;
inline constexpr int kMbExclamation = 48;
inline constexpr int kMbInformation = 64;
inline constexpr int kMbYesNoQuestion = kMbYesNo | kMbQuestion;  // 36
inline constexpr int kIdOk = 1;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

}  // namespace cw

namespace cw::ui {

// Styles: 36 Yes/No with a question icon, 48 OK with an exclamation icon, 64 OK with an
// information icon (0 is a plain OK box). Results: 1 OK, 6 Yes, 7 No.
struct MessagePrompt {
  QString text;
  int style = 0;
  QWidget* owner = nullptr;
};
using MessageResponder = std::function<int(const MessagePrompt&)>;

// Shows the box over owner (or over the active window when owner is null) and returns the
// button pressed.
int CentredMsgBox(const QString& prompt, int style, QWidget* owner = nullptr);

// Replaces the real box (pass an empty function to restore it). For tests.
void SetMessageResponder(MessageResponder responder);

}  // namespace cw::ui

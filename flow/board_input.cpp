#include "flow/board_input.h"

#include <QToolButton>

#include "display/client_area.h"
#include "flow/command_table.h"
#include "play/digit_input.h"
#include "ui/message_box.h"
#include "ui/runtime.h"

namespace cw {

BoardInput::BoardInput(Game& game, ClientArea& form, CommandTable& commands, QWidget& owner)
    : QObject(&owner), game_(game), form_(form), commands_(commands), owner_(owner) {
  connect(form.tbrDigits.get(), &DigitToolbar::ButtonClick, this,
          [this](int index) { ToolbarClick(index); });
  connect(form.picPuzzle.get(), &BoardView::CellPressed, this,
          [this](int t, Qt::MouseButton button) { CellPressed(t, button); });
  connect(form.picPuzzle.get(), &BoardView::MarkPressed, this,
          [this](int k, Qt::MouseButton button) { MarkPressed(k, button); });
  commands.On(Command::kCoaching, [this] { CoachingCommand(); });
  commands.On(Command::kAutoPencil, [this] { AutoPencilCommand(); });
  commands.On(Command::kClearPencil, [this] { ClearPencilCommand(); });
}

void BoardInput::Message(const QString& text, int style) {
  ui::CentredMsgBox(text, style, &owner_);
}

void BoardInput::ToolbarClick(int index) {
  if (index == kUndoButton || index == kRedoButton) {
    // While a new puzzle is being made, the board belongs to the generator.
    if (ui::BusyPointer()) return;
    if (index == kUndoButton)
      game_.Undo();
    else
      game_.Redo();
    form_.picPuzzle->Refresh();
    return;
  }
  selectedDigit_ = DigitForButton(index, game_.Model().gameType, selectedDigit_);
}

void BoardInput::KeyPress(int charCode) {
  const auto button = ButtonForKey(charCode, game_.Model().gameType);
  if (!button) return;
  form_.tbrDigits->SetPressed(*button);
  ToolbarClick(*button);
}

void BoardInput::FitSelectionToType() {
  const int type = game_.Model().gameType;
  selectedDigit_ = DigitForGameType(selectedDigit_, type);
  form_.tbrDigits->SetPressed(ButtonForDigit(selectedDigit_, type));
}

void BoardInput::MarkPressed(int k, Qt::MouseButton button) {
  const int n = game_.Model().Size();
  // A left click on a mark chooses its digit, then acts on the cell as any click would.
  if (button == Qt::LeftButton)
    KeyPress(
        TextKeyCode(ValueText(PencilDigit(n, k), game_.Model().gameType), game_.Model().gameType));
  CellPressed(PencilCell(n, k), button);
}

void BoardInput::CellPressed(int t, Qt::MouseButton button) {
  if (!game_.AcceptsInput()) return;
  if (ui::BusyPointer()) return;  // the generator is showing its work on the board
  if (t < 0 || t >= game_.Model().CellCount()) return;
  try {
    Place(t, button);
  } catch (...) {  // whatever failed, the game carries on
    Message("Error placing number", kMbOk);
  }
}

void BoardInput::Place(int t, Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    game_.RightClick(t, selectedDigit_);
    form_.picPuzzle->Refresh();
    return;
  }
  const ClickResult result = game_.LeftClick(t, selectedDigit_, ui::Now());
  form_.picPuzzle->Refresh();
  if (result.pickDigit > 0) {
    const int type = game_.Model().gameType;
    KeyPress(TextKeyCode(ValueText(result.pickDigit, type), type));
  }
  if (result.wrongGuess) Message(QString::fromStdString(WrongGuessMessage()), kMbOk);
  if (result.completed) emit Completed();
}

bool BoardInput::AskPracticeGame(const char* firstLine) {
  if (!game_.Model().bestTimeAllowed) return true;
  const QString prompt = QString::fromUtf8(firstLine) +
                         "\r\nand you will not be able to record a best time.\r\n"
                         "Are you sure you want to turn it on?";
  return ui::CentredMsgBox(prompt, kMbYesNoQuestion, &owner_) == kIdYes;
}

void BoardInput::CoachingCommand() {
  if (!AskPracticeGame("Turning coaching mode on will turn this into a practice game")) return;
  game_.SetCoaching(!game_.Model().coaching);
  ShowPracticeOption(Command::kCoaching, game_.Model().coaching);
}

void BoardInput::AutoPencilCommand() {
  if (!AskPracticeGame("Turning auto-pencil on will turn this into a practice game")) return;
  game_.SetAutoPencil(!game_.Model().autoPencil);
  ShowPracticeOption(Command::kAutoPencil, game_.Model().autoPencil);
}

void BoardInput::ShowPracticeOption(Command command, bool on) {
  game_.MakePracticeGame();
  commands_.SetChecked(command, on);
  form_.picPuzzle->Refresh();
}

void BoardInput::ClearPencilCommand() {
  game_.ClearPencilMarks();
  form_.picPuzzle->Refresh();
}

}  // namespace cw

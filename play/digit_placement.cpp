#include <QAction>
#include <QWidget>

#include "play/best_times_dialog.h"
#include "play/digit_input.h"
#include "play/game_play.h"
#include "ui/message_box.h"
#include "ui/runtime.h"

namespace cw {

GamePlay::GamePlay(Controls controls) : c_(std::move(controls)) {}

QString GamePlay::Text(int value) const {
  return QString::fromStdString(ValueText(value, c_.engine.m_GameType));
}

bool GamePlay::IsGiven(int t) const {
  return c_.board.lblNum[t]->BackColor() == c_.display.GivenColour;
}

void GamePlay::ToolbarClick(int index) {
  if (index == DigitToolbar::kUndo || index == DigitToolbar::kRedo) {
    // While a new puzzle is being made, the board belongs to the generator.
    if (ui::BusyPointer()) return;
    if (index == DigitToolbar::kUndo)
      UndoMove();
    else
      RedoMove();
  } else {
    c_.play.SelectedDigit = DigitForButton(index, c_.engine.m_GameType, c_.play.SelectedDigit);
  }
  const int digit = c_.play.SelectedDigit;
  c_.board.lblFollowMouse.SetCaption(digit < 0 ? QString() : Text(digit));
}

void GamePlay::KeyPress(int charCode) {
  const auto button = ButtonForKey(charCode, c_.engine.m_GameType);
  if (!button) return;
  c_.tbrDigits.SetPressed(*button);
  ToolbarClick(*button);
}

void GamePlay::FitSelectionToType() {
  c_.play.SelectedDigit = DigitForGameType(c_.play.SelectedDigit, c_.engine.m_GameType);
  c_.tbrDigits.SetPressed(ButtonForDigit(c_.play.SelectedDigit, c_.engine.m_GameType));
}

void GamePlay::PencilMouseDown(int k, Qt::MouseButton button) {
  const ui::Label& mark = *c_.board.lblPencil[k];
  if (button == Qt::LeftButton && mark.Visible()) {
    const QString caption = mark.Caption();
    KeyPress(caption.isEmpty() ? 0 : caption.at(0).unicode());
  }
  CellMouseDown(c_.board.PencilCell[k], button);
}

void GamePlay::CellMouseDown(int t, Qt::MouseButton button) {
  if (!c_.play.GameInProgress && !c_.engine.SolveMode) return;
  if (ui::BusyPointer()) return;  // the generator is showing its work on the board
  if (t < 0 || t >= c_.engine.GridSize * c_.engine.GridSize) return;
  try {
    PlaceClick(t, button);
  } catch (...) {  // whatever failed, the game carries on
    ui::CentredMsgBox("Error placing number", kMbOk, &c_.owner);
  }
}

void GamePlay::PlaceClick(int t, Qt::MouseButton button) {
  const int n = c_.engine.GridSize;
  const int x = t % n + 1, y = t / n + 1;
  if (button == Qt::RightButton)
    RightClick(t, x, y);
  else
    LeftClick(t, x, y);
}

void GamePlay::LeftClick(int t, int x, int y) {
  ui::Label& cell = *c_.board.lblNum[t];
  if (IsGiven(t)) {
    KeyPress(TextKeyCode(cell.Caption().toStdString(), c_.engine.m_GameType));
    return;
  }
  if (history.UndoCount() == 0) PushUndo();
  const int digit = c_.play.SelectedDigit;
  if (digit > 0) {
    cell.SetCaption(Text(digit));
    if (c_.play.GameInProgress) CoachCell(t, c_.engine.Solution(x, y));
    c_.engine.Board(x, y) = digit;
  } else {
    cell.SetCaption(QString());
    c_.engine.Board(x, y) = 0;
  }
  HidePencils(t);
  RefreshAutoPencil();
  if (c_.play.GameInProgress && CountEmpty(c_.engine.Board) == 0) {
    if (BoardMatches(c_.engine.Board, c_.engine.Solution))
      Complete();
    else
      ui::CentredMsgBox(QString::fromStdString(WrongGuessMessage()), kMbOk, &c_.owner);
  }
  PushUndo();
}

void GamePlay::RightClick(int t, int x, int y) {
  ui::Label& cell = *c_.board.lblNum[t];
  if (history.UndoCount() == 0) PushUndo();
  const int digit = c_.play.SelectedDigit;
  if (cell.Caption().isEmpty() && digit > 0 && !c_.mnuAutoPencil.isChecked() &&
      c_.play.GameInProgress) {
    ui::Label& mark = *c_.board.lblPencil[c_.engine.GridSize * t + digit - 1];
    mark.SetVisible(!mark.Visible());
  } else if (!cell.Caption().isEmpty() && !IsGiven(t)) {
    cell.SetCaption(QString());
    c_.engine.Board(x, y) = 0;
    RefreshAutoPencil();
  }
  PushUndo();
}

void GamePlay::Complete() {
  c_.stopGame();
  c_.play.GameInProgress = false;
  c_.play.FinishTime = ComputeFinishTime(ui::Now(), c_.play.StartTime);
  BestTimesDialog dialog(c_.bestTimes, c_.play, c_.engine.m_GameType, c_.engine.CurrentLevel,
                         &c_.owner);
  dialog.exec();
}

}  // namespace cw

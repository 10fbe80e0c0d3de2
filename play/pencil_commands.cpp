#include <QAction>

#include "play/game_play.h"
#include "play/pencil_marks.h"
#include "ui/message_box.h"

namespace cw {

std::string GamePlay::PencilState() const {
  std::string text(c_.board.lblPencil.size(), '0');
  for (size_t k = 0; k < text.size(); ++k)
    if (c_.board.lblPencil[k]->Visible()) text[k] = '1';
  return text;
}

// Marks beyond the board's own cells (a Classic board uses 729 of the 4096) stay hidden.
void GamePlay::SetPencilState(const std::string& text) {
  const size_t used = static_cast<size_t>(c_.engine.GridSize) * c_.engine.GridSize *
                      static_cast<size_t>(c_.engine.GridSize);
  for (size_t k = 0; k < c_.board.lblPencil.size(); ++k)
    c_.board.lblPencil[k]->SetVisible(k < used && k < text.size() && text[k] == '1');
}

void GamePlay::RefreshAutoPencil() {
  if (!c_.mnuAutoPencil.isChecked() || !c_.play.GameInProgress) return;
  PencilMarks marks;
  cw::SetPencilState(marks, PencilState());
  cw::RefreshAutoPencil(marks, c_.engine.Board, c_.engine.BoxSize);
  const int n = c_.engine.GridSize;
  for (int k = 0; k < n * n * n; ++k)
    if (c_.engine.Board.At(k / n) == 0) c_.board.lblPencil[k]->SetVisible(marks[k]);
}

// Turning coaching or auto pencil on makes a practice game; the question names which.
bool GamePlay::AskPracticeGame(const char* firstLine) {
  if (!c_.play.BestTimeAllowed) return true;
  const QString prompt = QString::fromUtf8(firstLine) +
                         "\r\nand you will not be able to record a best time.\r\n"
                         "Are you sure you want to turn it on?";
  return ui::CentredMsgBox(prompt, kMbYesNoQuestion, &c_.owner) == kIdYes;
}

void GamePlay::AutoPencilClick() {
  if (!AskPracticeGame("Turning auto-pencil on will turn this into a practice game")) return;
  c_.mnuAutoPencil.setChecked(!c_.mnuAutoPencil.isChecked());
  c_.play.BestTimeAllowed = false;
  if (c_.mnuAutoPencil.isChecked()) RefreshAutoPencil();
}

void GamePlay::ClearPencilClick() {
  if (!c_.mnuAutoPencil.isChecked()) HidePencils(-1);
}

}  // namespace cw

#include <QAction>

#include "play/game_play.h"

namespace cw {

void GamePlay::PushUndo() {
  history.PushUndo(c_.engine.Board, PencilState());
}

void GamePlay::UndoMove() {
  Restore(history.UndoMove());
}

void GamePlay::RedoMove() {
  Restore(history.RedoMove());
}

// Shows a recorded board and its marks as they were; nothing else of the game changes.
void GamePlay::Restore(const MoveRecord* record) {
  if (record == nullptr) return;
  c_.engine.Board = record->Cells;
  SetPencilState(record->Pencils);
  c_.engine.ShowGrid(c_.engine.Board, true, false, false, false);
  if (c_.mnuCoaching.isChecked()) CoachAll();
}

}  // namespace cw

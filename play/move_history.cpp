#include "play/move_history.h"

namespace cw {

MoveHistory::MoveHistory() : UndoList(kGrowth + 1) {}

void MoveHistory::ResetUndo() {
  undoCount_ = 0;
  undoPos_ = 0;
}

void MoveHistory::PushUndo(const Grid& cells, const std::string& pencils) {
  if (undoPos_ == LastIndex()) UndoList.resize(UndoList.size() + kGrowth);
  ++undoPos_;
  undoCount_ = undoPos_;
  MoveRecord& record = UndoList[undoPos_];
  record.Cells = cells;
  record.Pencils = pencils;
}

const MoveRecord* MoveHistory::UndoMove() {
  if (undoPos_ <= 1) return nullptr;
  --undoPos_;
  return &UndoList[undoPos_];
}

const MoveRecord* MoveHistory::RedoMove() {
  if (undoPos_ >= undoCount_) return nullptr;
  ++undoPos_;
  return &UndoList[undoPos_];
}

}  // namespace cw

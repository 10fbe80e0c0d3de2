// The move history behind Undo and Redo: snapshots of the board and of every pencil mark.
//
// Records are numbered from 1. UndoPos is the record that matches the board now shown and
// UndoCount the number of valid records; 0 <= UndoPos <= UndoCount, and right after a push
// UndoPos == UndoCount. The list starts with room for 100 records and grows by 100 whenever a
// record is added at its last index; it never shrinks and has no upper bound but memory.
#pragma once

#include <string>
#include <vector>

#include "engine/grid.h"

namespace cw {

// One state of the board.
struct MoveRecord {
  Grid Cells;           // a full copy of Board
  std::string Pencils;  // the pencil string: one '0'/'1' per pencil label
};

class MoveHistory {
 public:
  static constexpr int kGrowth = 100;

  MoveHistory();

  int UndoCount() const { return undoCount_; }
  int UndoPos() const { return undoPos_; }
  // Last index the list has room for (100, 200, ...).
  int LastIndex() const { return static_cast<int>(UndoList.size()) - 1; }
  // Record 1..UndoCount.
  const MoveRecord& Record(int index) const { return UndoList[index]; }

  // Empties the history; the stored records are overwritten by later pushes.
  void ResetUndo();
  // Appends a state after UndoPos, discarding every record redo could still reach.
  void PushUndo(const Grid& cells, const std::string& pencils);
  // Step back or forward. Return the record to restore, or null at the ends of the history
  // (undo never goes below record 1, the state before the first move). The pointer stays
  // valid until the next push.
  const MoveRecord* UndoMove();
  const MoveRecord* RedoMove();

 private:
  std::vector<MoveRecord> UndoList;  // index 0 unused
  int undoCount_ = 0;
  int undoPos_ = 0;
};

}  // namespace cw

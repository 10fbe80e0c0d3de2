// The move history behind Undo and Redo.
//
// Records are numbered from 1. UndoPos is the record that matches the board now shown and
// UndoCount the number of valid records; 0 <= UndoPos <= UndoCount, and right after a push
// UndoPos == UndoCount. Record 1 is the state before the first move.
//
// Only the record at UndoPos is kept whole; every step between two neighbouring records is kept
// as the cells and mark words it changes (XOR differences, so one step serves undo and redo
// alike). A move costs a few dozen bytes however large the board, and ResetUndo gives all of
// it back.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/grid.h"
#include "play/pencil_marks.h"

namespace cw {

// One state of the board: its cells and its pencil marks.
struct MoveState {
  Grid cells;
  PencilMarks pencils;
  bool operator==(const MoveState&) const = default;
};

class MoveHistory {
 public:
  int UndoCount() const { return undoCount_; }
  int UndoPos() const { return undoPos_; }
  bool CanUndo() const { return undoPos_ > 1; }
  bool CanRedo() const { return undoPos_ < undoCount_; }

  // Empties the history and frees what it held.
  void ResetUndo();
  // Appends a state after UndoPos, discarding every record redo could still reach.
  void PushUndo(const Grid& cells, const PencilMarks& pencils);
  // Step back or forward. Return the state to restore, or null at the ends of the history
  // (undo never goes below record 1). The pointer stays valid until the next call.
  const MoveState* UndoMove();
  const MoveState* RedoMove();

  // Bytes the history holds on the heap; for checking that it stays small.
  size_t HeapBytes() const;

 private:
  // One changed cell (slot < kMaxCells) or pencil-mark word (kMaxCells + word index).
  struct Change {
    uint16_t slot;
    uint64_t bits;
  };
  void Apply(int step);

  MoveState current_;              // the record at UndoPos
  std::vector<Change> changes_;    // every step's changes, step after step
  std::vector<uint32_t> stepEnd_;  // stepEnd_[i]: end in changes_ of the step from i+1 to i+2
  int undoCount_ = 0;
  int undoPos_ = 0;
};

}  // namespace cw

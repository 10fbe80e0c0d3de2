#include "play/move_history.h"

namespace cw {
namespace {

constexpr int kWordBits = 64;
constexpr int kPencilWords = kPencilCount / kWordBits;

uint64_t Word(const PencilMarks& marks, int word) {
  uint64_t bits = 0;
  for (int i = 0; i < kWordBits; ++i)
    if (marks[word * kWordBits + i]) bits |= uint64_t{1} << i;
  return bits;
}

void FlipWord(PencilMarks& marks, int word, uint64_t bits) {
  for (; bits != 0; bits &= bits - 1) {
    int i = 0;
    while (((bits >> i) & 1u) == 0) ++i;
    marks.flip(word * kWordBits + i);
  }
}

}  // namespace

void MoveHistory::ResetUndo() {
  std::vector<Change>().swap(changes_);
  std::vector<uint32_t>().swap(stepEnd_);
  current_ = MoveState{};
  undoCount_ = undoPos_ = 0;
}

void MoveHistory::PushUndo(const Grid& cells, const PencilMarks& pencils) {
  if (undoCount_ == 0) {
    current_ = {cells, pencils};
    undoCount_ = undoPos_ = 1;
    return;
  }
  // Drop the steps beyond UndoPos: redo can no longer reach them.
  stepEnd_.resize(undoPos_ - 1);
  changes_.resize(stepEnd_.empty() ? 0 : stepEnd_.back());

  for (int t = 0; t < kMaxCells; ++t) {
    const auto diff =
        static_cast<uint64_t>(static_cast<uint32_t>(current_.cells.At(t) ^ cells.At(t)));
    if (diff != 0) changes_.push_back({static_cast<uint16_t>(t), diff});
  }
  const PencilMarks flipped = current_.pencils ^ pencils;
  if (flipped.any()) {
    for (int w = 0; w < kPencilWords; ++w) {
      const uint64_t diff = Word(flipped, w);
      if (diff != 0) changes_.push_back({static_cast<uint16_t>(kMaxCells + w), diff});
    }
  }
  stepEnd_.push_back(static_cast<uint32_t>(changes_.size()));
  current_ = {cells, pencils};
  undoCount_ = undoPos_ = undoPos_ + 1;
}

void MoveHistory::Apply(int step) {
  const uint32_t begin = step == 0 ? 0 : stepEnd_[step - 1];
  for (uint32_t i = begin; i < stepEnd_[step]; ++i) {
    const Change& change = changes_[i];
    if (change.slot < kMaxCells)
      current_.cells.At(change.slot) ^= static_cast<int32_t>(change.bits);
    else
      FlipWord(current_.pencils, change.slot - kMaxCells, change.bits);
  }
}

const MoveState* MoveHistory::UndoMove() {
  if (!CanUndo()) return nullptr;
  --undoPos_;
  Apply(undoPos_ - 1);
  return &current_;
}

const MoveState* MoveHistory::RedoMove() {
  if (!CanRedo()) return nullptr;
  Apply(undoPos_ - 1);
  ++undoPos_;
  return &current_;
}

size_t MoveHistory::HeapBytes() const {
  return changes_.capacity() * sizeof(Change) + stepEnd_.capacity() * sizeof(uint32_t);
}

}  // namespace cw

#include "play/move_history.h"

#include <gtest/gtest.h>

#include <string>

namespace cw {
namespace {

// A distinct board and pencil string for state number i.
Grid Board(int i) {
  Grid grid(9);
  grid.At(0) = i % 9 + 1;
  grid.At(80) = i / 9 % 9 + 1;
  return grid;
}
PencilMarks Pencils(int i) {
  PencilMarks marks;
  for (int bit = 0; bit < 12; ++bit) marks[bit * 300 + 7] = ((i >> bit) & 1) != 0;
  return marks;
}

void Push(MoveHistory& history, int i) {
  history.PushUndo(Board(i), Pencils(i));
}

TEST(MoveHistoryTest, EmptyHistoryNeitherUndoesNorRedoes) {
  MoveHistory history;
  EXPECT_EQ(history.UndoMove(), nullptr);
  EXPECT_EQ(history.RedoMove(), nullptr);
  EXPECT_EQ(history.UndoPos(), 0);
  EXPECT_EQ(history.UndoCount(), 0);
}

TEST(MoveHistoryTest, StepsBetweenTheEndsAndStopsAtThem) {
  MoveHistory history;
  Push(history, 1);  // the state before the first move
  EXPECT_EQ(history.UndoMove(), nullptr) << "the starting state is as far back as undo goes";
  Push(history, 2);
  Push(history, 3);

  const MoveState* back = history.UndoMove();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->pencils, Pencils(2));
  back = history.UndoMove();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->cells, Board(1));
  EXPECT_EQ(history.UndoMove(), nullptr);
  EXPECT_EQ(history.UndoPos(), 1);

  EXPECT_EQ(history.RedoMove()->pencils, Pencils(2));
  EXPECT_EQ(history.RedoMove()->pencils, Pencils(3));
  EXPECT_EQ(history.RedoMove(), nullptr);
  EXPECT_EQ(history.UndoPos(), 3);
  EXPECT_EQ(history.UndoCount(), 3);
}

TEST(MoveHistoryTest, PushAfterUndoDiscardsTheRedoBranch) {
  MoveHistory history;
  for (int i = 1; i <= 4; ++i) Push(history, i);
  history.UndoMove();
  history.UndoMove();
  Push(history, 9);

  EXPECT_EQ(history.UndoPos(), 3);
  EXPECT_EQ(history.UndoCount(), 3);
  EXPECT_EQ(history.RedoMove(), nullptr);
  EXPECT_EQ(history.UndoMove()->pencils, Pencils(2));
  EXPECT_EQ(history.RedoMove()->pencils, Pencils(9));
}

TEST(MoveHistoryTest, KeepsEveryRecordThroughLongWalksBackAndForth) {
  MoveHistory history;
  for (int i = 1; i <= 300; ++i) Push(history, i);
  for (int i = 299; i >= 1; --i) {
    const MoveState* state = history.UndoMove();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->cells, Board(i)) << "record " << i;
    ASSERT_EQ(state->pencils, Pencils(i)) << "record " << i;
  }
  for (int i = 2; i <= 300; ++i) ASSERT_EQ(history.RedoMove()->pencils, Pencils(i)) << i;
}

// A Super move costs a few bytes, not a copy of the board and its 4096 marks.
TEST(MoveHistoryTest, AMoveCostsItsChangesNotAWholeBoard) {
  MoveHistory history;
  Grid cells(16);
  PencilMarks marks;
  history.PushUndo(cells, marks);
  for (int move = 0; move < 10'000; ++move) {
    cells.At(move % 256) = move % 16 + 1;
    marks.flip(move * 7 % kPencilCount);
    history.PushUndo(cells, marks);
  }
  EXPECT_LT(history.HeapBytes(), 10'000u * 64);
}

TEST(MoveHistoryTest, ResetStartsAfreshAndGivesTheMemoryBack) {
  MoveHistory history;
  for (int i = 1; i <= 150; ++i) Push(history, i);
  history.ResetUndo();

  EXPECT_EQ(history.UndoCount(), 0);
  EXPECT_EQ(history.UndoPos(), 0);
  EXPECT_EQ(history.UndoMove(), nullptr);
  EXPECT_EQ(history.RedoMove(), nullptr) << "old records must not come back";
  EXPECT_EQ(history.HeapBytes(), 0u);

  Push(history, 7);
  Push(history, 8);
  EXPECT_EQ(history.UndoPos(), 2);
  EXPECT_EQ(history.UndoMove()->pencils, Pencils(7));
}

}  // namespace
}  // namespace cw

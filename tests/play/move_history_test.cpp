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
std::string Pencils(int i) {
  return "state " + std::to_string(i);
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

  const MoveRecord* back = history.UndoMove();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Pencils, Pencils(2));
  back = history.UndoMove();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Cells, Board(1));
  EXPECT_EQ(history.UndoMove(), nullptr);
  EXPECT_EQ(history.UndoPos(), 1);

  EXPECT_EQ(history.RedoMove()->Pencils, Pencils(2));
  EXPECT_EQ(history.RedoMove()->Pencils, Pencils(3));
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
  EXPECT_EQ(history.UndoMove()->Pencils, Pencils(2));
  EXPECT_EQ(history.RedoMove()->Pencils, Pencils(9));
}

TEST(MoveHistoryTest, GrowsByOneHundredKeepingEveryRecord) {
  MoveHistory history;
  EXPECT_EQ(history.LastIndex(), 100);
  for (int i = 1; i <= 100; ++i) Push(history, i);
  EXPECT_EQ(history.LastIndex(), 100);

  Push(history, 101);
  EXPECT_EQ(history.LastIndex(), 200);
  for (int i = 1; i <= 101; ++i) {
    ASSERT_EQ(history.Record(i).Cells, Board(i)) << "record " << i;
    ASSERT_EQ(history.Record(i).Pencils, Pencils(i)) << "record " << i;
  }
}

TEST(MoveHistoryTest, ResetStartsAfreshWithoutShrinking) {
  MoveHistory history;
  for (int i = 1; i <= 150; ++i) Push(history, i);
  history.ResetUndo();

  EXPECT_EQ(history.UndoCount(), 0);
  EXPECT_EQ(history.UndoPos(), 0);
  EXPECT_EQ(history.UndoMove(), nullptr);
  EXPECT_EQ(history.RedoMove(), nullptr) << "old records must not come back";
  EXPECT_EQ(history.LastIndex(), 200);

  Push(history, 7);
  EXPECT_EQ(history.UndoPos(), 1);
  EXPECT_EQ(history.Record(1).Pencils, Pencils(7));
}

}  // namespace
}  // namespace cw

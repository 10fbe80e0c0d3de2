// Long work never traps the player: Escape stops a puzzle being made or an entry's search, and
// what the window showed before comes back as it was.
#include <QTimer>

#include "flow/puzzle_entry.h"
#include "ui/runtime.h"
#include "window_fixture.h"

namespace cw {
namespace {

class LongWorkTest : public WindowTest {
 protected:
  LongWorkTest() {
    clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0));
    ui::SetClock([this] { return clock; });
  }
  ~LongWorkTest() override { ui::SetClock(nullptr); }

  // Presses Escape at the first event round of the work that follows, a minute later.
  void EscapeDuringWork() {
    QTimer::singleShot(0, [this] {
      clock = clock.addSecs(60);
      QTest::keyClick(window.get(), Qt::Key_Escape);
    });
  }

  QDateTime clock;
};

TEST_F(LongWorkTest, EscapeStopsANewGameAndTheGameBeforeGoesOnUncounted) {
  MainWindow& w = Start();
  Item("mnuSuper")->trigger();
  LevelItem(4)->trigger();
  ASSERT_TRUE(w.Course().NewGame(42));
  // A move and a mark, so the history and the marks are part of what must come back.
  int empty = 0;
  while (w.Model().puzzle.At(empty) != 0) ++empty;
  QTest::keyClick(window.get(), 'A');
  Click(empty);
  Click(empty + 1 + (w.Model().puzzle.At(empty + 1) != 0), Qt::RightButton);
  clock = clock.addSecs(30);
  const GameModel before = w.Model();
  const QString title = w.windowTitle();
  ASSERT_EQ(w.Form().lblGameNumber.Caption(), "Game: 42/Devious");

  EscapeDuringWork();
  EXPECT_FALSE(w.Course().NewGame(618)) << "a game known to take minutes";

  GameModel after = w.Model();
  EXPECT_NEAR((after.startTime - before.startTime) * 86400, 60, 0.5)
      << "the minute spent waiting is not counted as played";
  after.startTime = before.startTime;
  EXPECT_EQ(after, before);
  EXPECT_FALSE(ui::BusyPointer());
  EXPECT_TRUE(Button("cmdStart")->isEnabled());
  EXPECT_TRUE(Button("cmdPause")->isEnabled());
  EXPECT_EQ(Board().CellText(empty), "A");
  EXPECT_EQ(w.windowTitle(), title);
  EXPECT_EQ(w.Form().lblGameNumber.Caption(), "Game: 42/Devious");
  // The history came through too: the move is undone as before.
  w.Input().ToolbarClick(kUndoButton);
  w.Input().ToolbarClick(kUndoButton);
  EXPECT_EQ(w.Model().board, w.Model().puzzle);
}

TEST_F(LongWorkTest, EscapeStopsASearchAndLeavesTheEntryAsWhenDeclined) {
  MainWindow& w = Start();
  Item("mnuSuper")->trigger();
  Item("mnuEnterPuzzle")->trigger();
  // No solution, found only by a long search: symbols 8-F fill the first three boxes below row
  // 1, so twelve cells of row 1 share the eight values 1-8, yet every value keeps several places.
  const auto put = [&](int row, int column, const char* symbols) {
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(window.get(), symbols[i]);
      Click(row * 16 + column + i);
    }
  };
  put(1, 0, "89AB");
  put(2, 0, "CDEF");
  put(2, 4, "89AB");
  put(3, 4, "CDEF");
  put(3, 8, "89AB");
  put(1, 8, "CDEF");
  const Grid entry = w.Model().board;

  asked.clear();
  answers = {kIdYes};  // too few givens: solve all the same
  EscapeDuringWork();
  Button("cmdRestore")->click();
  EXPECT_EQ(Questions(), QStringList{"Not enough numbers entered for a valid puzzle,\r\n"
                                     "are you sure you want to solve this?"});
  EXPECT_TRUE(w.Model().solveMode);
  EXPECT_EQ(w.Model().board, entry);
  EXPECT_EQ(w.Model().given.count(), 0u);
  EXPECT_FALSE(ui::BusyPointer());
}

}  // namespace
}  // namespace cw

// A game played through the window as a player plays it: real clicks on cells, marks and
// toolbar buttons, typed keys, and the commands of the buttons and menus.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "play/digit_input.h"
#include "ui/runtime.h"
#include "window_fixture.h"

namespace cw {
namespace {

// Game 42, Classic, "Very Easy".
const char* const kPuzzle42 =
    "..3.29845.7..436.25..8...7...46..39.16...7..438..9456143.9.21588.14.57.672..68439";

class PlayTest : public WindowTest {
 protected:
  PlayTest() {
    clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0));
    ui::SetClock([this] { return clock; });
  }
  ~PlayTest() override { ui::SetClock(nullptr); }

  // Starts the program and game 42 of the current level at 10:00:00.
  MainWindow& StartGame42(int type = kClassic) {
    MainWindow& w = Start();
    if (type == kSuper) w.menus.mnuSuper->trigger();
    w.NewGame(42);
    return w;
  }
  void Click(int t, Qt::MouseButton button = Qt::LeftButton) {
    const QRect cell = window->board().lblNum[t]->Bounds();
    QTest::mouseClick(window->form->picPuzzle.get(), button, {}, cell.center());
  }
  void ClickMark(int k) {
    QTest::mouseClick(window->form->picPuzzle.get(), Qt::LeftButton, {},
                      window->board().lblPencil[k]->Bounds().center());
  }
  void ChooseButton(int index) {
    QTest::mouseClick(window->form->tbrDigits->Button(index), Qt::LeftButton);
  }
  // Places value v in cell t with the toolbar and a click.
  void Place(int t, int v) {
    ChooseButton(window->engine.m_GameType == kSuper ? v : v + 1);
    Click(t);
  }
  QString Caption(int t) const { return window->board().lblNum[t]->Caption(); }
  // Fills every empty cell with its solution, but cell `wrong` (if any) with another value.
  void FillBoard(int wrong = -1) {
    const Engine& e = window->engine;
    const int n = e.GridSize;
    for (int t = 0; t < n * n; ++t) {
      if (e.Puzzle.At(t) != 0 || t == wrong) continue;
      Place(t, e.Solution.At(t));
    }
    if (wrong >= 0) Place(wrong, e.Solution.At(wrong) % n + 1);
  }
  int FirstEmpty() const {
    for (int t = 0;; ++t)
      if (window->engine.Puzzle.At(t) == 0) return t;
  }
  // Runs `act` inside the next modal dialog as soon as it opens.
  void InNextDialog(std::function<void(QWidget&)> act) {
    QTimer::singleShot(0, [act] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
    });
  }
  bool Enabled(QAction* item) const { return item->isEnabled(); }

  QDateTime clock;
};

TEST_F(PlayTest, NewGameAsksThenMakesTheGameOnTheBoard) {
  MainWindow& w = Start();
  answers = {kIdNo};
  w.form->cmdStart->click();
  EXPECT_FALSE(w.play.GameInProgress);
  EXPECT_EQ(Questions(), QStringList{"Create a new puzzle?"});

  answers = {kIdYes};
  w.menus.mnuNewGame->trigger();
  EXPECT_TRUE(w.play.GameInProgress);
  EXPECT_GE(w.engine.GameNumber, 0);
  EXPECT_LT(w.engine.GameNumber, 10'000'000);
  EXPECT_EQ(w.form->lblGameNumber.Caption(),
            QString("Game: %1/Very Easy").arg(w.engine.GameNumber));
  EXPECT_FALSE(ui::BusyPointer());
  EXPECT_EQ(w.engine.Board, w.engine.Puzzle);
  for (int t = 0; t < 81; ++t) {
    const bool given = w.engine.Puzzle.At(t) != 0;
    EXPECT_EQ(w.board().lblNum[t]->BackColor() == w.display.GivenColour, given) << t;
    EXPECT_EQ(Caption(t), given ? QString::number(w.engine.Puzzle.At(t)) : QString()) << t;
  }
}

TEST_F(PlayTest, GameNumbersGiveTheSamePuzzleOnTheBoard) {
  MainWindow& w = StartGame42();
  EXPECT_EQ(GridToString(w.engine.Puzzle, kClassic), kPuzzle42);
  EXPECT_EQ(w.form->lblGameNumber.Caption(), "Game: 42/Very Easy");
  // A level chosen during the game changes neither the game nor its label.
  w.menus.mnuLevel[3]->trigger();
  EXPECT_EQ(w.engine.CurrentLevel, 0);
  EXPECT_EQ(w.form->lblGameNumber.Caption(), "Game: 42/Very Easy");
  w.NewGame(42);
  EXPECT_EQ(w.form->lblGameNumber.Caption(), "Game: 42/Hard");
}

struct CommandState {
  const char* name;
  bool pause, restore, save, restart, coaching, clearSolution;
};

TEST_F(PlayTest, CommandsAreEnabledWhereTheyApply) {
  MainWindow& w = StartGame42();
  const auto expect = [&](const CommandState& s) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(w.form->cmdStart->isEnabled());
    EXPECT_EQ(w.form->cmdPause->isEnabled(), s.pause);
    EXPECT_EQ(w.form->cmdRestore->isEnabled(), s.restore);
    EXPECT_EQ(Enabled(w.menus.mnuSave), s.save);
    EXPECT_EQ(Enabled(w.menus.mnuRestart), s.restart);
    for (QAction* item : {w.menus.mnuCoaching, w.menus.mnuAutoPencil, w.menus.mnuClearPencil})
      EXPECT_EQ(Enabled(item), s.coaching);
    EXPECT_EQ(Enabled(w.menus.mnuClearSolution), s.clearSolution);
    EXPECT_EQ(w.tmrShowTime->Enabled(), s.pause);
  };
  expect({"playing", true, true, true, true, true, false});

  answers = {kIdYes};
  w.form->cmdRestore->click();  // Show Solution
  expect({"solution shown", false, false, false, false, false, false});
  EXPECT_TRUE(Enabled(w.menus.mnuNewGame));
  EXPECT_TRUE(Enabled(w.menus.mnuLoad));

  w.EnableCommands(true);
  EXPECT_FALSE(w.form->cmdStart->isEnabled());
  EXPECT_FALSE(w.menus.mnuGame->menuAction()->isEnabled());
  EXPECT_FALSE(w.menus.mnuLevelTop->menuAction()->isEnabled());
}

TEST_F(PlayTest, PlacingDigitsWithMouseToolbarAndKeys) {
  MainWindow& w = StartGame42();
  const int t = FirstEmpty();
  const int x = t % 9 + 1, y = t / 9 + 1;
  ChooseButton(8);  // "7"
  EXPECT_EQ(w.play.SelectedDigit, 7);
  Click(t);
  EXPECT_EQ(Caption(t), "7");
  EXPECT_EQ(w.engine.Board(x, y), 7);

  QTest::keyClick(&w, Qt::Key_4);
  EXPECT_EQ(w.play.SelectedDigit, 4);
  EXPECT_EQ(w.form->tbrDigits->Pressed(), 5);
  QTest::keyClick(&w, Qt::Key_A);  // nothing in Classic
  EXPECT_EQ(w.play.SelectedDigit, 4);
  Click(t);
  EXPECT_EQ(Caption(t), "4");
  QTest::keyClick(w.form->cmdStart.get(), Qt::Key_Space);  // the eraser, not the button
  EXPECT_EQ(w.play.SelectedDigit, -1);
  EXPECT_TRUE(w.play.GameInProgress);
  Click(t);
  EXPECT_EQ(Caption(t), "");
  EXPECT_EQ(w.engine.Board(x, y), 0);

  // A given is never changed: a click selects its digit instead.
  const int given = 2;  // "3"
  Click(given);
  EXPECT_EQ(w.play.SelectedDigit, 3);
  EXPECT_EQ(Caption(given), "3");
  // The right button deletes an entry.
  Click(t);
  Click(t, Qt::RightButton);
  EXPECT_EQ(Caption(t), "");
}

TEST_F(PlayTest, TheBoardIgnoresClicksWhileAPuzzleIsBeingMade) {
  MainWindow& w = StartGame42();
  const int t = FirstEmpty();
  Place(t, 6);
  ui::SetBusyPointer(true);
  Place(t, 7);
  ChooseButton(DigitToolbar::kUndo);
  ui::SetBusyPointer(false);
  EXPECT_EQ(Caption(t), "6");
  EXPECT_EQ(w.gamePlay->history.UndoCount(), 2);
}

TEST_F(PlayTest, SuperKeysSelectSymbolsAndClassicDropsThemAfterwards) {
  MainWindow& w = StartGame42(kSuper);
  QTest::keyClick(&w, Qt::Key_F);
  EXPECT_EQ(w.play.SelectedDigit, 16);
  QTest::keyClick(&w, Qt::Key_0);
  EXPECT_EQ(w.play.SelectedDigit, 1);
  QTest::keyClick(&w, Qt::Key_C);
  answers = {kIdYes};
  w.menus.mnuClassic->trigger();
  EXPECT_EQ(Questions().back(), "Abandon current game and change to Classic Sudoku?");
  EXPECT_EQ(w.play.SelectedDigit, -1);  // 13 cannot stand in a Classic grid
}

TEST_F(PlayTest, FinishingAGameRecordsTheTimeWithTheNameTyped) {
  MainWindow& w = StartGame42();
  clock = clock.addSecs(125);
  bool dialogShown = false;
  InNextDialog([&](QWidget& dialog) {
    dialogShown = dialog.objectName() == "frmBestTimes";
    auto* name = dialog.findChild<QLineEdit*>("txtName");
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "Ada | Lovelace");
    dialog.findChild<QPushButton*>("cmdClose")->click();
  });
  FillBoard();
  EXPECT_TRUE(dialogShown);
  EXPECT_FALSE(w.play.GameInProgress);
  EXPECT_FALSE(w.tmrShowTime->Enabled());
  EXPECT_FALSE(w.form->cmdRestore->isEnabled());
  EXPECT_EQ(w.bestTimes.BestTimes[0][0][0], 125);
  EXPECT_EQ(w.bestTimes.BestNames[0][0][0], "Ada | Lovelace");
  // Clicks on the finished board are ignored.
  const QString before = Caption(FirstEmpty());
  Click(FirstEmpty());
  EXPECT_EQ(Caption(FirstEmpty()), before);

  // The time is still there after the program is closed and started again.
  answers = {kIdYes};
  w.close();
  window.reset();
  MainWindow& again = Start();
  EXPECT_EQ(again.bestTimes.BestTimes[0][0][0], 125);
  EXPECT_EQ(again.bestTimes.BestNames[0][0][0], "Ada | Lovelace");
}

TEST_F(PlayTest, AFullWrongGridKeepsTheGameGoing) {
  MainWindow& w = StartGame42();
  const int wrong = FirstEmpty();
  FillBoard(wrong);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().text,
            "You have got one or more guesses wrong,\r\nclick OK to try to put them right.\r\n"
            "You can use Coaching Mode on the Levels menu\r\nto show you where you've gone wrong.");
  EXPECT_EQ(asked.back().style, kMbOk);
  EXPECT_TRUE(w.play.GameInProgress);
  EXPECT_TRUE(w.tmrShowTime->Enabled());
  // Placing the same wrong digit again says so again; the right one finishes the game.
  const size_t count = asked.size();
  Click(wrong);
  EXPECT_EQ(asked.size(), count + 1);
  InNextDialog([](QWidget& dialog) { dialog.close(); });
  Place(wrong, w.engine.Solution.At(wrong));
  EXPECT_FALSE(w.play.GameInProgress);
}

TEST_F(PlayTest, PencilMarksByHandAndAutomatically) {
  MainWindow& w = StartGame42();
  const int t = FirstEmpty();
  const int mark = 9 * t + 5 - 1;
  ChooseButton(6);  // "5"
  Click(t, Qt::RightButton);
  EXPECT_TRUE(w.board().lblPencil[mark]->Visible());
  // A left click on the mark places its digit, not the one selected.
  ChooseButton(2);  // "1"
  ClickMark(mark);
  EXPECT_EQ(Caption(t), "5");
  EXPECT_FALSE(w.board().lblPencil[mark]->Visible());
  EXPECT_EQ(w.gamePlay->PencilState().size(), 4096u);
  // A pencil string can show no mark beyond the 729 of a Classic board.
  const std::string before = w.gamePlay->PencilState();
  w.gamePlay->SetPencilState(std::string(4096, '1'));
  EXPECT_TRUE(w.board().lblPencil[728]->Visible());
  EXPECT_FALSE(w.board().lblPencil[729]->Visible());
  w.gamePlay->SetPencilState(before);

  answers = {kIdNo};
  w.menus.mnuAutoPencil->trigger();
  EXPECT_FALSE(w.menus.mnuAutoPencil->isChecked());
  EXPECT_TRUE(w.play.BestTimeAllowed);

  answers = {kIdYes};
  w.menus.mnuAutoPencil->trigger();
  EXPECT_TRUE(w.menus.mnuAutoPencil->isChecked());
  EXPECT_FALSE(w.play.BestTimeAllowed);
  EXPECT_EQ(Questions().back(),
            "Turning auto-pencil on will turn this into a practice game\r\nand you will not be "
            "able to record a best time.\r\nAre you sure you want to turn it on?");
  // Cell (4,1) of game 42 may hold 1 or 7 only.
  for (int d = 1; d <= 9; ++d)
    EXPECT_EQ(w.board().lblPencil[9 * 3 + d - 1]->Visible(), d == 1 || d == 7) << d;
  w.ShowTime();
  EXPECT_TRUE(w.windowTitle().endsWith("   PRACTICE GAME"));
  // With auto pencil on, Clear Pencil Marks does nothing and the right button never pencils.
  w.menus.mnuClearPencil->trigger();
  EXPECT_TRUE(w.board().lblPencil[9 * 3 + 7 - 1]->Visible());
  ChooseButton(5);  // "4"
  Click(3, Qt::RightButton);
  EXPECT_FALSE(w.board().lblPencil[9 * 3 + 4 - 1]->Visible());
  // Placing a 7 in the row takes 7 out of the cell's marks.
  Place(1, 7);
  EXPECT_FALSE(w.board().lblPencil[9 * 3 + 7 - 1]->Visible());
}

TEST_F(PlayTest, CoachingShowsWrongDigitsInRedThroughUndoAndRedo) {
  MainWindow& w = StartGame42();
  const int t = FirstEmpty();
  const int right = w.engine.Solution.At(t);
  answers = {kIdYes};
  w.menus.mnuCoaching->trigger();
  ASSERT_TRUE(w.menus.mnuCoaching->isChecked());
  Place(t, right % 9 + 1);
  EXPECT_EQ(w.board().lblNum[t]->ForeColor(), kRed);
  Place(t, right);
  EXPECT_EQ(w.board().lblNum[t]->ForeColor(), kBlack);
  ChooseButton(DigitToolbar::kUndo);
  EXPECT_EQ(w.board().lblNum[t]->ForeColor(), kRed);
  ChooseButton(DigitToolbar::kRedo);
  EXPECT_EQ(w.board().lblNum[t]->ForeColor(), kBlack);
  // Turning coaching off asks nothing more: the game is already a practice game.
  w.menus.mnuCoaching->trigger();
  EXPECT_FALSE(w.menus.mnuCoaching->isChecked());
  EXPECT_EQ(Questions().size(), 1);
}

TEST_F(PlayTest, UndoAndRedoWalkTheHistoryAndSurviveARestart) {
  MainWindow& w = StartGame42();
  const int t = FirstEmpty();
  ChooseButton(DigitToolbar::kUndo);  // nothing to undo
  EXPECT_EQ(w.gamePlay->history.UndoCount(), 0);
  Place(t, 6);
  EXPECT_EQ(w.gamePlay->history.UndoCount(), 2);
  Place(t, 7);
  ChooseButton(DigitToolbar::kUndo);
  EXPECT_EQ(Caption(t), "6");
  ChooseButton(DigitToolbar::kUndo);
  EXPECT_EQ(Caption(t), "");
  ChooseButton(DigitToolbar::kUndo);  // already at the start
  EXPECT_EQ(Caption(t), "");
  ChooseButton(DigitToolbar::kRedo);
  ChooseButton(DigitToolbar::kRedo);
  EXPECT_EQ(Caption(t), "7");
  EXPECT_EQ(w.engine.Board(t % 9 + 1, t / 9 + 1), 7);

  answers = {kIdYes};
  w.menus.mnuRestart->trigger();
  EXPECT_EQ(Questions().back(), "Restart current game?");
  EXPECT_EQ(Caption(t), "");
  ChooseButton(DigitToolbar::kUndo);  // back into the attempt before the restart
  EXPECT_EQ(Caption(t), "6");
}

TEST_F(PlayTest, PausedTimeIsNotCounted) {
  MainWindow& w = StartGame42();
  clock = clock.addSecs(65);
  w.ShowTime();
  EXPECT_EQ(w.windowTitle(), "Cellwright - Time: 1:05");
  w.form->cmdPause->click();
  EXPECT_EQ(w.form->cmdPause->text(), "Continue");
  EXPECT_TRUE(w.board().picPause.Visible());
  EXPECT_FALSE(w.tmrShowTime->Enabled());
  clock = clock.addSecs(600);
  w.form->cmdPause->click();
  EXPECT_EQ(w.form->cmdPause->text(), "Pause");
  EXPECT_FALSE(w.board().picPause.Visible());
  clock = clock.addSecs(5);
  w.ShowTime();
  EXPECT_EQ(w.windowTitle(), "Cellwright - Time: 1:10");
}

TEST_F(PlayTest, ClosingDuringGenerationEndsCleanly) {
  MainWindow& w = Start();
  w.menus.mnuSuper->trigger();
  w.menus.mnuLevel[4]->trigger();
  answers = {kIdYes};
  QTimer::singleShot(0, &w, [&w] { w.close(); });
  w.NewGame(1);
  EXPECT_EQ(Questions(), QStringList{"Exit Cellwright?"});
  EXPECT_FALSE(w.play.GameInProgress);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Store().value("Settings/Difficulty").toString(), "4");
}

}  // namespace
}  // namespace cw

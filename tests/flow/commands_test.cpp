// Which commands each state enables, the puzzle-type and level commands, grids shown through
// the window, and the captions.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "window_fixture.h"

namespace cw {
namespace {

struct Enabling {
  bool playing, entering;
  bool pause, restore, save, playOnly, clearSolution;
};

class EnableCommandsTest : public WindowTest, public ::testing::WithParamInterface<Enabling> {};

TEST_P(EnableCommandsTest, FollowTheStateAndBusyDisablesOnlyTheStarters) {
  const Enabling& c = GetParam();
  MainWindow& w = Start();
  w.play.GameInProgress = c.playing;
  w.engine.SolveMode = c.entering;
  w.EnableCommands(false);
  auto expectState = [&](const char* when) {
    EXPECT_EQ(w.form->cmdPause->isEnabled(), c.pause) << when;
    EXPECT_EQ(w.menus.mnuSave->isEnabled(), c.save) << when;
    for (QAction* item :
         {w.menus.mnuRestart, w.menus.mnuCoaching, w.menus.mnuAutoPencil, w.menus.mnuClearPencil})
      EXPECT_EQ(item->isEnabled(), c.playOnly) << when << item->objectName().toStdString();
    EXPECT_EQ(w.menus.mnuClearSolution->isEnabled(), c.clearSolution) << when;
    EXPECT_EQ(w.tmrShowTime->Enabled(), c.playing) << when;
    EXPECT_TRUE(w.menus.mnuPrint->isEnabled()) << when;
    EXPECT_TRUE(w.menus.mnuOptionsTop->menuAction()->isEnabled()) << when;
  };
  expectState("idle");
  EXPECT_EQ(w.form->cmdRestore->isEnabled(), c.restore);
  EXPECT_TRUE(w.form->cmdStart->isEnabled());
  EXPECT_TRUE(w.menus.mnuGame->menuAction()->isEnabled());
  EXPECT_TRUE(w.menus.mnuLevelTop->menuAction()->isEnabled());

  w.EnableCommands(true);
  expectState("busy");
  EXPECT_FALSE(w.form->cmdRestore->isEnabled());
  EXPECT_FALSE(w.form->cmdStart->isEnabled());
  EXPECT_FALSE(w.menus.mnuGame->menuAction()->isEnabled());
  EXPECT_FALSE(w.menus.mnuLevelTop->menuAction()->isEnabled());
  EXPECT_TRUE(w.form->cmdExit->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(States, EnableCommandsTest,
                         ::testing::Values(Enabling{false, false, false, false, false, false,
                                                    false},
                                           Enabling{true, false, true, true, true, true, false},
                                           Enabling{false, true, false, true, true, false, true}));

struct Switch {
  bool playing, entering;
  int answer;  // 0 when no question is expected
  bool switched;
};

class PuzzleTypeTest : public WindowTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(PuzzleTypeTest, SuperAsksOnlyWhenSomethingWouldBeLost) {
  const Switch& c = GetParam();
  MainWindow& w = Start();
  w.play.GameInProgress = c.playing;
  w.engine.SolveMode = c.entering;
  w.play.FinishTime = 75;
  w.EnableCommands(false);
  const int classicWidth = w.form->ClientWidth();
  if (c.answer) answers = {c.answer};
  w.menus.mnuSuper->trigger();

  if (c.answer) {
    EXPECT_EQ(Questions(), QStringList{"Abandon current game and change to Super Sudoku?"});
    EXPECT_EQ(asked[0].style, kMbYesNoQuestion);
  } else {
    EXPECT_TRUE(asked.empty());
  }
  EXPECT_EQ(w.engine.m_GameType, c.switched ? kSuper : kClassic);
  EXPECT_EQ(w.menus.mnuSuper->isChecked(), c.switched);
  EXPECT_EQ(w.menus.mnuClassic->isChecked(), !c.switched);
  EXPECT_EQ(w.board().lblNum.size(), c.switched ? 256u : 81u);
  EXPECT_EQ(w.form->ClientWidth() > classicWidth, c.switched);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.width(), w.form->width());
  EXPECT_EQ(w.height(), w.form->height() + w.menuBar()->height());
  EXPECT_EQ(w.play.GameInProgress, c.playing && !c.switched);
  EXPECT_EQ(w.engine.SolveMode, c.entering && !c.switched);
  EXPECT_EQ(w.play.FinishTime, c.switched ? 0 : 75);
  EXPECT_EQ(w.form->cmdPause->isEnabled(), c.playing && !c.switched);
}

INSTANTIATE_TEST_SUITE_P(States, PuzzleTypeTest,
                         ::testing::Values(Switch{false, false, 0, true},
                                           Switch{true, false, kIdYes, true},
                                           Switch{true, false, kIdNo, false},
                                           Switch{false, true, kIdYes, true},
                                           Switch{false, true, kIdNo, false}));

TEST_F(WindowTest, ChoosingThePuzzleTypeInUseChangesNothing) {
  MainWindow& w = Start();
  w.play.GameInProgress = true;
  w.board().ShowCell(1, 1, 5, true, true, true);
  w.menus.mnuClassic->trigger();
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(w.menus.mnuClassic->isChecked());
  EXPECT_TRUE(w.play.GameInProgress);
  EXPECT_EQ(w.board().CellLabel(1, 1).Caption(), "5");

  w.play.GameInProgress = false;
  w.menus.mnuSuper->trigger();
  w.play.GameInProgress = true;
  answers = {kIdYes};
  w.menus.mnuClassic->trigger();
  EXPECT_EQ(Questions(), QStringList{"Abandon current game and change to Classic Sudoku?"});
  EXPECT_EQ(w.engine.m_GameType, kClassic);
  EXPECT_EQ(w.board().lblNum.size(), 81u);
  EXPECT_FALSE(w.board().linVert[4].Visible());
}

TEST_F(WindowTest, TheLevelCommandChecksOneLevelForTheNextGame) {
  MainWindow& w = Start();
  w.engine.CurrentLevel = 1;
  w.menus.mnuLevel[3]->trigger();
  w.menus.mnuLevel[3]->trigger();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.menus.mnuLevel[i]->isChecked(), i == 3);
  EXPECT_EQ(w.engine.SelectedLevel, 3);
  EXPECT_EQ(w.engine.CurrentLevel, 1);
}

TEST_F(WindowTest, ShowSolutionMarksInRedEveryCellThatChanges) {
  MainWindow& w = Start();
  Grid solution(9);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) solution(x, y) = (x + 3 * (y - 1) + (y - 1) / 3) % 9 + 1;
  w.ShowCell(1, 1, solution(1, 1), true, true, true);           // a given
  w.ShowCell(2, 1, solution(2, 1), false, true, true);          // a right entry
  w.ShowCell(3, 1, solution(3, 1) % 9 + 1, false, true, true);  // a wrong entry
  w.engine.ShowGrid(solution, true, false, false, true);
  EXPECT_EQ(w.board().CellLabel(1, 1).ForeColor(), kBlack);
  EXPECT_EQ(w.board().CellLabel(1, 1).BackColor(), kDefaultGivenColour);
  EXPECT_EQ(w.board().CellLabel(1, 2).ForeColor(), kBlack);
  EXPECT_EQ(w.board().CellLabel(1, 3).ForeColor(), kRed);
  EXPECT_EQ(w.board().CellLabel(9, 9).ForeColor(), kRed);
  EXPECT_EQ(w.board().CellLabel(9, 9).BackColor(), kWhite);
  EXPECT_EQ(w.board().CellLabel(1, 3).Caption(), QString::number(solution(3, 1)));

  w.engine.ShowGrid(solution, true, true, true, false);
  for (const auto& cell : w.board().lblNum) {
    EXPECT_EQ(cell->BackColor(), kWhite);
    EXPECT_EQ(cell->ForeColor(), kBlack);
  }
  w.ClearGrid();
  for (const auto& cell : w.board().lblNum) EXPECT_TRUE(cell->Caption().isEmpty());
}

struct LabelCase {
  bool solveMode;
  int gameNumber;
  int level;
  const char* label;
};

class GameLabelTest : public WindowTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(GameLabelTest, NamesTheGame) {
  MainWindow& w = Start();
  w.engine.SolveMode = GetParam().solveMode;
  w.engine.GameNumber = GetParam().gameNumber;
  w.engine.CurrentLevel = GetParam().level;
  w.ShowGameLabel();
  EXPECT_EQ(w.form->lblGameNumber.Caption(), GetParam().label);
  EXPECT_EQ(w.form->lblGameNumber.Left() + w.form->lblGameNumber.Width(),
            w.form->picPuzzle.Left() + w.form->picPuzzle.Width());
}

INSTANTIATE_TEST_SUITE_P(States, GameLabelTest,
                         ::testing::Values(LabelCase{false, 42, 2, "Game: 42/Medium"},
                                           LabelCase{false, 9999999, 4, "Game: 9999999/Devious"},
                                           LabelCase{false, 42, 7, "Game: 42/"},
                                           LabelCase{false, 0, 1, "Entered Puzzle"},
                                           LabelCase{true, 42, 1, "Solve Mode"}));

TEST_F(WindowTest, TheCaptionShowsSolveMode) {
  MainWindow& w = Start();
  w.engine.SolveMode = true;
  w.ShowCaption();
  EXPECT_EQ(w.windowTitle(), "Cellwright V2.1.0 SOLVE MODE");
  EXPECT_EQ(w.form->cmdRestore->text(), "Solve Puzzle");
  w.engine.SolveMode = false;
  w.ShowCaption();
  EXPECT_EQ(w.windowTitle(), "Cellwright V2.1.0");
  EXPECT_EQ(w.form->cmdRestore->text(), "Show Solution");
}

}  // namespace
}  // namespace cw

// Which commands are available in each state, and the commands that change the puzzle type
// and the level.
#include <QAction>
#include <QMenu>

#include "flow/main_window.h"

namespace cw {

void MainWindow::EnableCommands(bool busy) {
  if (busy) {
    form->cmdRestore->setEnabled(false);
    menus.mnuGame->menuAction()->setEnabled(false);
    menus.mnuLevelTop->menuAction()->setEnabled(false);
    form->cmdStart->setEnabled(false);
    return;
  }
  const bool playing = play.GameInProgress;
  const bool entering = engine.SolveMode;
  menus.mnuGame->menuAction()->setEnabled(true);
  menus.mnuLevelTop->menuAction()->setEnabled(true);
  form->cmdStart->setEnabled(true);
  form->cmdPause->setEnabled(playing);
  form->cmdRestore->setEnabled(playing || entering);
  menus.mnuSave->setEnabled(playing || entering);
  for (QAction* item :
       {menus.mnuRestart, menus.mnuCoaching, menus.mnuAutoPencil, menus.mnuClearPencil}) {
    item->setEnabled(playing);
  }
  menus.mnuClearSolution->setEnabled(entering);
  tmrShowTime->SetEnabled(playing);
}

void MainWindow::SetPuzzleType(int type) {
  if (type != kClassic && type != kSuper) return;
  engine.SetGameType(type);
  ShowTypeChecks();
  form->LayoutBoard(type);
}

void MainWindow::ShowTypeChecks() {
  menus.mnuClassic->setChecked(engine.m_GameType == kClassic);
  menus.mnuSuper->setChecked(engine.m_GameType == kSuper);
}

void MainWindow::ChoosePuzzleType(int type) {
  // A menu click has already toggled the item's check; the state decides what it shows.
  ShowTypeChecks();
  if (engine.m_GameType == type) return;
  if (play.GameInProgress || engine.SolveMode) {
    const char* question = type == kClassic ? "Abandon current game and change to Classic Sudoku?"
                                            : "Abandon current game and change to Super Sudoku?";
    if (CentredMsgBox(question, kMbYesNoQuestion) != kIdYes) return;
  }
  EndPause();
  SetPuzzleType(type);
  gamePlay->FitSelectionToType();
  play.GameInProgress = false;
  engine.SolveMode = false;
  play.FinishTime = 0;
  ShowCaption();
  EnableCommands(false);
}

void MainWindow::ChooseLevel(int index) {
  for (int i = 0; i < kLevelCount; ++i) menus.mnuLevel[i]->setChecked(i == index);
  engine.SelectedLevel = index;
}

}  // namespace cw

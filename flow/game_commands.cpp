// The commands that start, pause, restart and end a game, and the start of play itself.
#include <QAction>
#include <QMenu>

#include "flow/main_window.h"
#include "play/best_times_dialog.h"
#include "ui/runtime.h"

namespace cw {

void MainWindow::NewGameCommand() {
  if (!form->cmdStart->isEnabled()) return;
  if (CentredMsgBox("Create a new puzzle?", kMbYesNoQuestion) == kIdYes) NewGame(0);
}

void MainWindow::NewGame(int gameNumber) {
  ui::SetBusyPointer(true);
  RunEvents();
  play.Paused = false;
  ApplyPause();
  busyPending_ = true;  // EnableCommands(true) at the next event round
  engine.SolveMode = false;
  HidePencils(-1);
  engine.ClearGridArray(engine.Solution);
  engine.ShowGrid(engine.Solution, true, true, false, false);
  menus.mnuCoaching->setChecked(false);
  menus.mnuAutoPencil->setChecked(false);
  if (engine.GenerateGame(gameNumber)) {
    StartPlay();
  } else {
    ui::SetBusyPointer(false);  // the window is closing
  }
}

void MainWindow::StartPlay() {
  play.Paused = false;
  ApplyPause();
  for (QWidget* button :
       {static_cast<QWidget*>(form->cmdStart.get()), static_cast<QWidget*>(form->cmdRestore.get())})
    button->setEnabled(true);
  menus.mnuPrint->setEnabled(true);
  menus.mnuGame->menuAction()->setEnabled(true);
  menus.mnuLevelTop->menuAction()->setEnabled(true);
  play.GameInProgress = true;
  engine.SolveMode = false;
  engine.Board = engine.Puzzle;
  play.StartTime = ui::Now();
  tmrShowTime->SetEnabled(true);
  play.FinishTime = 0;
  play.BestTimeAllowed = true;
  busyPending_ = false;
  EnableCommands(false);
  ShowCaption();
  ShowGameLabel();
  gamePlay->ResetUndo();
  ui::SetBusyPointer(false);
}

void MainWindow::ApplyPause() {
  form->board.SetPauseCover(play.Paused);
  if (play.Paused) {
    form->cmdPause->setText("Continue");
    play.PausedFor = ui::Now() - play.StartTime;
    tmrShowTime->SetEnabled(false);
  } else {
    form->cmdPause->setText("Pause");
    play.StartTime = ui::Now() - play.PausedFor;
    tmrShowTime->SetEnabled(true);
  }
}

void MainWindow::PauseCommand() {
  play.Paused = !play.Paused;
  ApplyPause();
}

// Leaving a paused game by another way than Continue takes the cover away, so the board the
// next state shows can be seen and the elapsed time is counted from the moment of the pause.
void MainWindow::EndPause() {
  if (!play.Paused) return;
  play.Paused = false;
  ApplyPause();
}

void MainWindow::RestartCommand() {
  if (!play.GameInProgress) return;
  if (CentredMsgBox("Restart current game?", kMbYesNoQuestion) != kIdYes) return;
  EndPause();
  engine.Board = engine.Puzzle;
  engine.ShowGrid(engine.Puzzle, true, true, false, false);
  HidePencils(-1);
  play.StartTime = ui::Now();
  tmrShowTime->SetEnabled(true);
  play.FinishTime = 0;
  play.BestTimeAllowed = true;
}

void MainWindow::ShowSolutionCommand() {
  if (play.GameInProgress) {
    if (CentredMsgBox("Are you sure you want to see the answer?", kMbYesNoQuestion) != kIdYes)
      return;
    EndPause();
    engine.Puzzle = engine.Solution;
    engine.ShowGrid(engine.Puzzle, true, false, false, true);
    play.GameInProgress = false;
    form->cmdRestore->setEnabled(false);
    tmrShowTime->SetEnabled(false);
    EnableCommands(false);
  }
}

void MainWindow::BestTimesCommand() {
  BestTimesDialog dialog(bestTimes, play, engine.m_GameType, engine.CurrentLevel, this);
  dialog.exec();
}

}  // namespace cw

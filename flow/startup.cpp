// Start-up and shut-down of the main window, and the settings they read and write.
#include <QCloseEvent>
#include <QFile>

#include "flow/help.h"
#include "flow/main_window.h"
#include "flow/settings_store.h"

namespace cw {

QString CommandLineFileName(const QString& commandLine) {
  QString name = commandLine;
  return name.remove(QLatin1Char('"'));
}

void MainWindow::Load(const QString& commandLine) {
  // No input until the board is built.
  setEnabled(false);
  GetSettings();
  engine.CurrentLevel = engine.SelectedLevel;
  ColourBoxLines();
  show();
  repaint();
  form->RefreshToolbar();
  board().lblFollowMouse.SetCaption("");
  // Every run starts with Classic; the puzzle type is not kept.
  SetPuzzleType(kClassic);
  ChooseLevel(engine.SelectedLevel);
  ClearGrid();
  engine.Random.RandomizeFromClock();
  play.GameInProgress = false;
  form->LayoutPencilMarks();
  ShowCaption();
  helpFile_ = kHelpFileName;
  form->picHidden2.Move(form->picPrint.Left(), form->picPrint.Top(), form->picPrint.Width(),
                        form->picPrint.Height());
  setEnabled(true);
  EnableCommands(false);
  if (!commandLine.isEmpty()) LoadGame(CommandLineFileName(commandLine));
}

void MainWindow::LoadGame(const QString& fileName) {
  QFile file(fileName);
  const QString reason = file.open(QIODevice::ReadOnly)
                             ? QStringLiteral("Loading saved games is not available yet.")
                             : file.errorString();
  CentredMsgBox(("Error loading file: " + reason).toStdString(), kMbExclamation);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_ && CentredMsgBox("Exit Cellwright?", kMbYesNoQuestion) != kIdYes) {
    event->ignore();
    return;
  }
  if (!closing_) SaveSettings();
  // Work still running winds up without finishing.
  closing_ = true;
  event->accept();
}

void MainWindow::GetSettings() {
  const ui::SettingsStore store;
  cw::GetSettings(store, engine.SelectedLevel, bestTimes, display);
}

void MainWindow::SaveSettings() {
  ui::SettingsStore store;
  cw::SaveSettings(store, engine.SelectedLevel, bestTimes, display);
}

}  // namespace cw

// The window title and the captions that name the state of the game.
#include <cmath>

#include "flow/main_window.h"
#include "ui/app_info.h"
#include "ui/runtime.h"

namespace cw {

void MainWindow::ShowCaption() {
  QString title = QStringLiteral("%1 V%2.%3.%4")
                      .arg(ui::AppInfo::FileDescription)
                      .arg(ui::AppInfo::Major)
                      .arg(ui::AppInfo::Minor)
                      .arg(ui::AppInfo::Revision);
  if (engine.SolveMode) title += " SOLVE MODE";
  setWindowTitle(title);
  form->cmdRestore->setText(engine.SolveMode ? "Solve Puzzle" : "Show Solution");
}

void MainWindow::ShowGameLabel() {
  QString label;
  if (engine.SolveMode) {
    label = "Solve Mode";
  } else if (engine.GameNumber != 0) {
    label =
        QStringLiteral("Game: %1/%2").arg(engine.GameNumber).arg(LevelName(engine.CurrentLevel));
  } else {
    label = "Entered Puzzle";
  }
  form->lblGameNumber.SetCaption(label);
}

// Elapsed time comes from StartTime, never from counting ticks, so a late tick loses nothing.
void MainWindow::ShowTime() {
  const auto seconds = static_cast<int>(std::nearbyint((ui::Now() - play.StartTime) * 86400.0));
  QString title = QStringLiteral("%1 - Time: %2")
                      .arg(ui::AppInfo::FileDescription)
                      .arg(QString::fromStdString(FormatTime(seconds)));
  if (!play.BestTimeAllowed) title += "   PRACTICE GAME";
  setWindowTitle(title);
}

}  // namespace cw

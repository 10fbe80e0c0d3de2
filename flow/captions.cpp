#include "flow/captions.h"

#include <QCoreApplication>
#include <QWidget>

#include "display/client_area.h"
#include "play/best_times.h"
#include "ui/app_info.h"

namespace cw {

QString StateTitle(const GameModel& model) {
  QString title = QStringLiteral("%1 V%2.%3.%4")
                      .arg(ui::AppInfo::FileDescription)
                      .arg(ui::AppInfo::Major)
                      .arg(ui::AppInfo::Minor)
                      .arg(ui::AppInfo::Revision);
  if (model.Entering()) title += QCoreApplication::translate("Captions", " SOLVE MODE");
  return title;
}

QString TimeTitle(int seconds, bool bestTimeAllowed) {
  QString title = QCoreApplication::translate("Captions", "%1 - Time: %2")
                      .arg(ui::AppInfo::FileDescription)
                      .arg(QString::fromStdString(FormatTime(seconds)));
  if (!bestTimeAllowed) title += QCoreApplication::translate("Captions", "   PRACTICE GAME");
  return title;
}

QString GameLabel(const GameModel& model) {
  if (model.Entering()) return QCoreApplication::translate("Captions", "Solve Mode");
  if (model.gameNumber == 0) return QCoreApplication::translate("Captions", "Entered Puzzle");
  return QCoreApplication::translate("Captions", "Game: %1/%2")
      .arg(model.gameNumber)
      .arg(QCoreApplication::translate("Level", LevelName(model.level)));
}

void Captions::ShowCaption(const GameModel& model) {
  window_.setWindowTitle(StateTitle(model));
  form_.showSolutionButton->setText(model.Entering()
                                        ? QCoreApplication::translate("Captions", "Solve Puzzle")
                                        : QCoreApplication::translate("Captions", "Show Solution"));
}

void Captions::ShowStopHint(const GameModel& model) {
  window_.setWindowTitle(StateTitle(model) + QCoreApplication::translate(
                                                 "Captions", " - Working... press Esc to stop"));
}

void Captions::ShowGameLabel(const QString& label) {
  form_.SetGameLabel(label);
}

void Captions::ShowTime(int seconds, bool bestTimeAllowed) {
  window_.setWindowTitle(TimeTitle(seconds, bestTimeAllowed));
}

}  // namespace cw

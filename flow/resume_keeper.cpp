#include "flow/resume_keeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include "flow/saved_games.h"
#include "play/digit_input.h"
#include "play/game.h"
#include "ui/message_box.h"
#include "ui/whole_file.h"

namespace cw {
namespace {

QString& PathForTests() {
  static QString path;
  return path;
}

}  // namespace

ResumeKeeper::ResumeKeeper(const Game& game, SavedGames& saves, QWidget& window)
    : QObject(&window), game_(game), saves_(saves), window_(window) {}

QString ResumeKeeper::Path() {
  if (!PathForTests().isEmpty()) return PathForTests();
  // Beside nothing else the program writes, in the folder named as the settings store is.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         "/Cellwright/Sudoku/unfinished.sud";
}

void ResumeKeeper::SetPathForTests(const QString& path) {
  PathForTests() = path;
}

bool ResumeKeeper::Restore() {
  const QString path = Path();
  if (!QFileInfo::exists(path)) return false;
  QString error;
  const std::optional<GameModel> model = saves_.ReadGame(path, error);
  if (!model) {
    SetAside(error);
    return false;
  }
  saves_.InstallGame(*model);
  return true;
}

// The file goes out of the way, so the player hears of it once and can still look at it.
void ResumeKeeper::SetAside(const QString& why) {
  const QString path = Path();
  const QString aside = ui::NameBeside(path, ".unreadable");
  const QString where = QFile::rename(path, aside)
                            ? tr("It was set aside as %1.").arg(QDir::toNativeSeparators(aside))
                            : tr("It stays in %1.").arg(QDir::toNativeSeparators(path));
  ui::ShowMessage(
      tr("The unfinished game from the last time could not be resumed.\n%1\n%2").arg(why, where),
      MessageKind::Warning, &window_);
}

bool ResumeKeeper::Unfinished() const {
  const GameModel& model = game_.Model();
  return model.Playing() || (model.Entering() && CountEmpty(model.board) < model.CellCount());
}

bool ResumeKeeper::Keep(bool on) {
  const QString path = Path();
  if (!on || !Unfinished()) {
    // A game kept earlier would come back in place of a finished one.
    if (QFileInfo(path).isFile()) QFile::remove(path);
    return true;
  }
  QDir().mkpath(QFileInfo(path).path());
  QString error;
  if (saves_.KeepGame(path, error)) return true;
  ui::ShowMessage(tr("The unfinished game could not be kept: %1").arg(error), MessageKind::Warning,
                  &window_);
  return false;
}

}  // namespace cw

#include "flow/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "cellwright/install_dirs.h"
#include "display/help_window.h"
#include "ui/desktop.h"

// The resources live in a static library, so they are registered by hand.
static void RegisterHelpPage() {
  Q_INIT_RESOURCE(help);
}

namespace cw {

QString HelpFilePath(const QString& helpFile) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(helpFile);
}

QString HelpFileToOpen(const QString& helpFile) {
  // Beside the program first (a build or a copied folder), then the installed data folder; in
  // each, the help file before the page that stands in for it.
  const QDir programs(QCoreApplication::applicationDirPath());
  for (const QDir& folder : {programs, QDir(programs.filePath(kDataFolderFromPrograms))}) {
    const QString path = folder.filePath(helpFile);
    if (QFileInfo::exists(path)) return path;
    const QFileInfo info(path);
    const QString page = info.path() + "/" + info.completeBaseName() + ".html";
    if (QFileInfo::exists(page)) return page;
  }
  return HelpFilePath(helpFile);
}

void ShowHelp(const QString& helpFile, QWidget& owner) {
  const QString file = HelpFileToOpen(helpFile);
  const QFileInfo info(file);
  const QString page = info.path() + "/" + info.completeBaseName() + ".html";
  for (const QString& candidate : {file, page}) {
    if (QFileInfo::exists(candidate) && ui::HasDefaultHandler(candidate) &&
        ui::OpenWithDefaultHandler(candidate))
      return;
  }
  // The page built into the program stands in for a missing file.
  static const bool registered = (RegisterHelpPage(), true);
  (void)registered;
  const QUrl source = QFileInfo::exists(page) ? QUrl::fromLocalFile(page)
                                              : QUrl(QStringLiteral("qrc:/help/Sudoku.html"));
  (new HelpWindow(source, &owner))->show();
}

}  // namespace cw

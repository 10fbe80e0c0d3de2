#include "flow/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "cellwright/install_dirs.h"
#include "ui/runtime.h"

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

void ShowHelp(const QString& helpFile) {
  ui::OpenWithDefaultHandler(HelpFileToOpen(helpFile));
}

}  // namespace cw

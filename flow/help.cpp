#include "flow/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/runtime.h"

namespace cw {

QString HelpFilePath(const QString& helpFile) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(helpFile);
}

QString HelpFileToOpen(const QString& helpFile) {
  const QString path = HelpFilePath(helpFile);
  if (QFileInfo::exists(path)) return path;
  const QString page = QFileInfo(path).path() + "/" + QFileInfo(path).completeBaseName() + ".html";
  return QFileInfo::exists(page) ? page : path;
}

void ShowHelp(const QString& helpFile) {
  ui::OpenWithDefaultHandler(HelpFileToOpen(helpFile));
}

}  // namespace cw

#include "flow/help.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/runtime.h"

namespace cw {

QString HelpFilePath(const QString& helpFile) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(helpFile);
}

void ShowHelp(const QString& helpFile) {
  ui::OpenWithDefaultHandler(HelpFilePath(helpFile));
}

}  // namespace cw

#include "ui/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace cw::ui {
namespace {

bool& Busy() {
  static bool busy = false;
  return busy;
}

}  // namespace

void SetBusyPointer(bool busy) {
  if (busy == Busy()) return;
  Busy() = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

bool OpenWithDefaultHandler(const QString& pathOrAddress) {
  const QUrl address(pathOrAddress, QUrl::StrictMode);
  const bool isAddress = address.isValid() && address.scheme().size() > 1;
  return QDesktopServices::openUrl(isAddress ? address : QUrl::fromLocalFile(pathOrAddress));
}

bool HasDefaultHandler(const QString& path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // The desktop's own registry answers; without it nothing is registered.
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                           QMimeDatabase().mimeTypeForFile(path).name()});
  if (!query.waitForFinished(2000) || query.exitStatus() != QProcess::NormalExit ||
      query.exitCode() != 0)
    return false;
  return !query.readAllStandardOutput().trimmed().isEmpty();
#else
  // Windows and macOS open every file kind with some program, if only to ask which.
  (void)path;
  return true;
#endif
}

}  // namespace cw::ui

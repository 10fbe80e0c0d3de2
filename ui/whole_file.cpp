#include "ui/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "files/safe_file_writer.h"

namespace cw::ui {
namespace {

QString Shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// Past a file-size limit the system stops a program with a signal; ignored, the write fails
// like any other and the old file is kept.
void LetFileSizeLimitFailWrites() {
#ifdef SIGXFSZ
  static const bool ignored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
  (void)ignored;
#endif
}

}  // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes, QString& error) {
  const QFileInfo info(path);
  if (info.isDir()) {
    error =
        QCoreApplication::translate("WholeFile", "%1 is a folder, not a file.").arg(Shown(path));
    return std::nullopt;
  }
  // A pipe or a device would block or never end; only plain files are read.
  if (info.exists() && !info.isFile()) {
    error = QCoreApplication::translate("WholeFile", "%1 is not a plain file.").arg(Shown(path));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QCoreApplication::translate("WholeFile", "%1 could not be opened: %2.")
                .arg(Shown(path), file.errorString());
    return std::nullopt;
  }
  // Reading one byte more than allowed tells a large file without trusting its size.
  QByteArray data = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    error = QCoreApplication::translate("WholeFile", "%1 could not be read: %2.")
                .arg(Shown(path), file.errorString());
    return std::nullopt;
  }
  if (data.size() > maxBytes) {
    error = QCoreApplication::translate("WholeFile", "%1 is too large (over %2 bytes).")
                .arg(Shown(path))
                .arg(maxBytes);
    return std::nullopt;
  }
  return data;
}

bool ReplaceWholeFile(const QString& path, const QByteArray& data, QString& error) {
  LetFileSizeLimitFailWrites();
  const QFileInfo info(path);
  if (info.isDir()) {
    error = QCoreApplication::translate("WholeFile", "%1 is a folder.").arg(Shown(path));
    return false;
  }
  // A device, a pipe or a socket is never written: the game would wait on it, or replace it.
  if (info.exists() && !info.isFile()) {
    error =
        QCoreApplication::translate("WholeFile", "%1 is not a plain file; it was left as it was.")
            .arg(Shown(path));
    return false;
  }
  SafeFileWriter file(path);
  QString reason;
  if (!file.Open(reason)) {
    error = QCoreApplication::translate("WholeFile", "%1 could not be created: %2.")
                .arg(Shown(path), reason);
    return false;
  }
  if (file.Device().write(data) != data.size() || !file.Commit(reason)) {
    if (reason.isEmpty()) reason = file.Device().errorString();
    error = QCoreApplication::translate("WholeFile",
                                        "%1 could not be written: %2. The file was left as it was.")
                .arg(Shown(path), reason);
    return false;
  }
  return true;
}

QString NameBeside(const QString& path, const QString& suffix) {
  QString name = path + suffix;
  for (int n = 2; QFileInfo::exists(name); ++n) name = path + suffix + "-" + QString::number(n);
  return name;
}

}  // namespace cw::ui

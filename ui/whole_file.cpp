#include "ui/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#endif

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

qint64 CurrentProcess() {
  return QCoreApplication::applicationPid();
}

// A temporary is ".NAME.cellwright-PROCESS.tmp" beside the file NAME it replaces.
QString TemporaryPrefix(const QString& fileName) {
  return "." + fileName + ".cellwright-";
}

// True while the process of that number runs (elsewhere than POSIX: only this process).
bool ProcessRuns(qint64 process) {
#ifdef Q_OS_UNIX
  return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
#else
  return process == CurrentProcess();
#endif
}

// Removes the temporaries of saves of fileName whose process has ended.
void RemoveStaleTemporaries(const QDir& folder, const QString& fileName) {
  const QString prefix = TemporaryPrefix(fileName);
  const QStringList names =
      folder.entryList({prefix + "*.tmp"}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    bool isNumber = false;
    const qint64 process = name.mid(prefix.size()).chopped(4).toLongLong(&isNumber);
    if (isNumber && process > 0 && !ProcessRuns(process)) QFile::remove(folder.filePath(name));
  }
}

bool SyncToDisk(QFile& file) {
#ifdef Q_OS_UNIX
  return ::fsync(file.handle()) == 0;
#else
  return file.handle() >= 0;
#endif
}

}  // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes, QString& error) {
  const QFileInfo info(path);
  if (info.isDir()) {
    error = QStringLiteral("%1 is a folder, not a file.").arg(Shown(path));
    return std::nullopt;
  }
  // A pipe or a device would block or never end; only plain files are read.
  if (info.exists() && !info.isFile()) {
    error = QStringLiteral("%1 is not a plain file.").arg(Shown(path));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("%1 could not be opened: %2.").arg(Shown(path), file.errorString());
    return std::nullopt;
  }
  // Reading one byte more than allowed tells a large file without trusting its size.
  QByteArray data = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    error = QStringLiteral("%1 could not be read: %2.").arg(Shown(path), file.errorString());
    return std::nullopt;
  }
  if (data.size() > maxBytes) {
    error = QStringLiteral("%1 is too large (over %2 bytes).").arg(Shown(path)).arg(maxBytes);
    return std::nullopt;
  }
  return data;
}

bool ReplaceWholeFile(const QString& path, const QByteArray& data, QString& error) {
  LetFileSizeLimitFailWrites();
  const QFileInfo info(path);
  if (info.isDir()) {
    error = QStringLiteral("%1 is a folder.").arg(Shown(path));
    return false;
  }
  // A device, a pipe or a socket is never replaced by a plain file.
  if (info.exists() && !info.isFile()) {
    error = QStringLiteral("%1 is not a plain file; it was left as it was.").arg(Shown(path));
    return false;
  }
  // A link is followed, so that the file it names is replaced and the link stays.
  const QFileInfo target(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
  const QDir folder = target.absoluteDir();
  RemoveStaleTemporaries(folder, target.fileName());

  // The data goes to a temporary file beside the target that replaces it only once all of it
  // is on disk; every write, the flush and the sync are checked. A temporary left by a killed
  // save carries its process's number, and the next save of the same file removes it.
  const QString temporary = folder.filePath(TemporaryPrefix(target.fileName()) +
                                            QString::number(CurrentProcess()) + ".tmp");
  QFile file(temporary);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    error = QStringLiteral("%1 could not be created: %2.").arg(Shown(path), file.errorString());
    return false;
  }
  if (target.exists()) file.setPermissions(target.permissions());
  const bool written = file.write(data) == data.size() && file.flush() && SyncToDisk(file) &&
                       file.error() == QFileDevice::NoError;
  const QString reason = file.errorString();
  file.close();
  std::error_code renamed;
  if (written) {
    std::filesystem::rename(temporary.toStdWString(), target.absoluteFilePath().toStdWString(),
                            renamed);
  }
  if (!written || renamed) {
    QFile::remove(temporary);
    error = QStringLiteral("%1 could not be written: %2. The file was left as it was.")
                .arg(Shown(path), written ? QString::fromStdString(renamed.message()) : reason);
    return false;
  }
  return true;
}

}  // namespace cw::ui

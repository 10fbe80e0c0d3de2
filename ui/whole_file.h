// Files read and written whole. A failed write leaves the old file byte for byte as it was and
// no temporary file behind (one left by a killed save goes with the next save of that file);
// failures come with a reason a player understands.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace cw::ui {

// The contents of a file of at most maxBytes, or nothing with the reason in error.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes, QString& error);

// Replaces the file's contents with data, or leaves it untouched and says why in error. A path
// that names a device, a pipe or a socket is refused, never replaced.
bool ReplaceWholeFile(const QString& path, const QByteArray& data, QString& error);

// A name beside path that no file has yet: path + suffix, else path + suffix + "-2", "-3"...,
// for a copy of a file set aside.
QString NameBeside(const QString& path, const QString& suffix);

}  // namespace cw::ui

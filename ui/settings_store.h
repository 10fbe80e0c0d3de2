// The per-user settings store: text values addressed by section and key, under the
// application name "Sudoku" in the user's configuration folder.
//
// The store is read with QSettings (its INI files stay readable by earlier versions) but
// written whole by this class, through a temporary file that replaces the old one only when
// every byte of it is on disk: QSettings reports success after a truncated write.
#pragma once

#include <QMap>
#include <QString>
#include <memory>

class QSettings;

namespace cw::ui {

class SettingsStore {
 public:
  SettingsStore();
  ~SettingsStore();  // writes what was saved and not yet written, errors ignored

  // The stored text, or defaultValue when the key is missing.
  QString Get(const QString& section, const QString& key, const QString& defaultValue) const;
  void Save(const QString& section, const QString& key, const QString& value);
  // False when the store cannot be read.
  bool Ok() const;

  // Where the store lives.
  QString FileName() const;
  static QString Path();
  // True when the store's file exists but is not a store: binary garbage, or lines that are
  // neither sections, keys nor comments.
  bool Unreadable() const { return unreadable_; }
  // Copies the store's file beside it, under a name no earlier copy has; the copy's path, or
  // empty with the reason in error.
  QString KeepCopy(QString& error) const;
  // Forgets what was read: the next Write writes only the values saved.
  void Clear() { cleared_ = true; }
  // Writes the values read and saved to disk; false, with the reason in error, when the store
  // could not be written (the old file is then left as it was).
  bool Write(QString& error);

 private:
  std::unique_ptr<QSettings> settings_;
  QMap<QString, QString> saved_;  // "Section/Key" -> value, not yet written
  bool unreadable_ = false;
  bool cleared_ = false;
  bool written_ = true;
};

}  // namespace cw::ui

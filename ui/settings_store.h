// The per-user settings store: text values addressed by section and key, under the
// application name "Sudoku" in the user's configuration folder.
#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace cw::ui {

class SettingsStore {
 public:
  SettingsStore();
  ~SettingsStore();  // writes what was saved to disk

  // The stored text, or defaultValue when the key is missing.
  QString Get(const QString& section, const QString& key, const QString& defaultValue) const;
  void Save(const QString& section, const QString& key, const QString& value);
  // False when the store cannot be read or written.
  bool Ok() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace cw::ui

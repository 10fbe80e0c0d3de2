#include "flow/settings_keeper.h"

#include <QDir>
#include <QString>

#include "flow/saved_settings.h"
#include "ui/message_box.h"
#include "ui/settings_store.h"

namespace cw {

void SettingsKeeper::Tell(const QString& message) {
  ui::CentredMsgBox(message, kMbExclamation, &window_);
}

void SettingsKeeper::Read(int& selectedLevel, BestTimesTable& bestTimes, DisplaySettings& display) {
  const ui::SettingsStore store;
  GetSettings(store, selectedLevel, bestTimes, display);
  if (!store.Unreadable()) return;
  const QString path = QDir::toNativeSeparators(store.FileName());
  const QString defaults =
      "The level, the options and the best times that could not be read are back to their "
      "defaults.";
  QString error;
  const QString copy = store.KeepCopy(error);
  if (copy.isEmpty()) {
    keepOld_ = true;
    readFault_ = QStringLiteral(
                     "The settings file %1 could not be read, and no copy of it could be kept: "
                     "%2\r\n%3\r\nThe file will be left as it is.")
                     .arg(path, error, defaults);
    return;
  }
  writeClean_ = true;
  readFault_ = QStringLiteral("The settings file %1 could not be read; it was copied to %2.\r\n%3")
                   .arg(path, QDir::toNativeSeparators(copy), defaults);
}

void SettingsKeeper::TellReadFault() {
  if (!readFault_.isEmpty()) Tell(readFault_);
  readFault_.clear();
}

bool SettingsKeeper::Write(int selectedLevel, const BestTimesTable& bestTimes,
                           const DisplaySettings& display) {
  const QString lost = "The level, the options and the best times of this run could not be kept.";
  ui::SettingsStore store;
  if (keepOld_) {
    Tell(QStringLiteral("Error saving settings: %1 was left as it was, since it could not be "
                        "read and no copy of it could be kept.\r\n%2")
             .arg(QDir::toNativeSeparators(store.FileName()), lost));
    return false;
  }
  if (writeClean_) store.Clear();
  SaveSettings(store, selectedLevel, bestTimes, display);
  QString error;
  if (store.Write(error)) return true;
  Tell(QStringLiteral("Error saving settings: %1\r\n%2").arg(error, lost));
  return false;
}

}  // namespace cw

#include "ui/settings_store.h"

#include <QSettings>

#include "ui/app_info.h"

namespace cw::ui {

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            AppInfo::FileDescription, AppInfo::Title)) {}

SettingsStore::~SettingsStore() {
  settings_->sync();
}

QString SettingsStore::Get(const QString& section, const QString& key,
                           const QString& defaultValue) const {
  const QVariant value = settings_->value(section + "/" + key, defaultValue);
  // A hand-edited value with an unquoted comma comes back as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ");
  return value.toString();
}

void SettingsStore::Save(const QString& section, const QString& key, const QString& value) {
  settings_->setValue(section + "/" + key, value);
}

bool SettingsStore::Ok() const {
  return settings_->status() == QSettings::NoError;
}

}  // namespace cw::ui

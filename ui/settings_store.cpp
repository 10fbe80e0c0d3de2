#include "ui/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringConverter>
#include <algorithm>
#include <cctype>

#include "ui/app_info.h"
#include "ui/whole_file.h"

namespace cw::ui {
namespace {

// A store is a few kilobytes; one far larger is no store.
constexpr qint64 kMaxStoreBytes = 1 << 20;

// The value as QSettings writes it into an INI file, so that it reads it back unchanged.
QByteArray IniValue(const QString& value) {
  const QString text = value.startsWith('@') ? "@" + value : value;
  QByteArray out;
  bool quote = !text.isEmpty() && (text.front() == ' ' || text.back() == ' ');
  bool escapeHexDigit = false;  // after \x.. or \0 a hex digit would join the escape
  for (const QChar c : text) {
    const char16_t ch = c.unicode();
    if (ch == ';' || ch == ',' || ch == '=') quote = true;
    if (escapeHexDigit && ch < 0x80 && isxdigit(ch)) {
      out += "\\x" + QByteArray::number(ch, 16);
      continue;
    }
    escapeHexDigit = false;
    switch (ch) {
      case '\0':
        out += "\\0";
        escapeHexDigit = true;
        break;
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\v':
        out += "\\v";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (ch <= 0x1F) {
          out += "\\x" + QByteArray::number(ch, 16);
          escapeHexDigit = true;
        } else {
          out += QString(c).toUtf8();
        }
    }
  }
  return quote ? '"' + out + '"' : out;
}

// The whole file for values keyed "Section/Key", one [Section] after another.
QByteArray IniText(const QMap<QString, QString>& values) {
  QMap<QString, QByteArray> sections;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const qsizetype slash = it.key().indexOf('/');
    const QString section = it.key().left(slash);
    const QString key = it.key().mid(slash + 1);
    sections[section] += key.toUtf8() + '=' + IniValue(it.value()) + '\n';
  }
  QByteArray text;
  for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
    if (!text.isEmpty()) text += '\n';
    text += '[' + it.key().toUtf8() + "]\n" + it.value();
  }
  return text;
}

QString Text(const QVariant& value) {
  // A hand-edited value with an unquoted comma comes back as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ");
  return value.toString();
}

// Keys as this program writes them: "Section/Key" of letters and digits. Anything else comes
// from a damaged file (QSettings turns garbage into percent-encoded sections).
bool PlainKey(const QString& key) {
  static const QRegularExpression plain(QStringLiteral("^\\w+/\\w+$"));
  return plain.match(key).hasMatch();
}

// True when text has the shape of an INI file: UTF-8 text whose lines are blank, comments,
// [sections] or key=value pairs.
bool LooksLikeIni(const QByteArray& text) {
  auto decode = QStringDecoder(QStringDecoder::Utf8);
  const QString decoded = decode(text);
  if (decode.hasError()) return false;
  for (const QString& raw : decoded.split('\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    for (const QChar c : line) {
      if (c.unicode() < 0x20 && c != '\t') return false;
    }
    const bool section = line.startsWith('[') && line.endsWith(']');
    if (!section && !line.contains('=')) return false;
  }
  return true;
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            AppInfo::FileDescription, AppInfo::Title)) {
  const QFileInfo file(FileName());
  if (!file.exists()) return;
  QString error;
  const std::optional<QByteArray> text = ReadWholeFile(FileName(), kMaxStoreBytes, error);
  const QStringList keys = settings_->allKeys();
  // A store too large to check line by line is judged by what QSettings made of it.
  unreadable_ = settings_->status() == QSettings::FormatError || (text && !LooksLikeIni(*text)) ||
                !std::all_of(keys.cbegin(), keys.cend(), PlainKey);
}

SettingsStore::~SettingsStore() {
  if (written_) return;
  QString ignored;
  Write(ignored);
}

QString SettingsStore::Get(const QString& section, const QString& key,
                           const QString& defaultValue) const {
  const QString path = section + "/" + key;
  if (const auto it = saved_.constFind(path); it != saved_.cend()) return *it;
  if (cleared_) return defaultValue;
  return Text(settings_->value(path, defaultValue));
}

void SettingsStore::Save(const QString& section, const QString& key, const QString& value) {
  saved_[section + "/" + key] = value;
  written_ = false;
}

bool SettingsStore::Ok() const {
  return settings_->status() == QSettings::NoError && !unreadable_;
}

QString SettingsStore::FileName() const {
  return settings_->fileName();
}

QString SettingsStore::Path() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, AppInfo::FileDescription,
                   AppInfo::Title)
      .fileName();
}

QString SettingsStore::KeepCopy(QString& error) const {
  const QString copy = NameBeside(FileName(), ".unreadable");
  QFile file(FileName());
  if (!file.copy(copy)) {
    error = QCoreApplication::translate("SettingsStore", "%1 could not be copied to %2: %3.")
                .arg(QDir::toNativeSeparators(FileName()), QDir::toNativeSeparators(copy),
                     file.errorString());
    return QString();
  }
  return copy;
}

bool SettingsStore::Write(QString& error) {
  QMap<QString, QString> values;
  if (!cleared_) {
    for (const QString& key : settings_->allKeys()) {
      if (PlainKey(key)) values[key] = Text(settings_->value(key));
    }
  }
  for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) values[it.key()] = it.value();
  QDir().mkpath(QFileInfo(FileName()).path());
  if (!ReplaceWholeFile(FileName(), IniText(values), error)) return false;
  written_ = true;
  return true;
}

}  // namespace cw::ui

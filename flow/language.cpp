#include "flow/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "engine/translatable.h"

namespace cw {
namespace {

std::string TranslateWithQt(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

// The translation is owned by app, so it lives as long as the texts it gives.
bool Install(QCoreApplication& app, const QLocale& locale, const QString& name,
             const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (translator->load(locale, name, QStringLiteral("_"), folder) &&
      QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

}  // namespace

QString QtTranslationsFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void InstallLanguage(QCoreApplication& app, const QLocale& locale, const QString& qtFolder) {
  if (!Install(app, locale, QStringLiteral("cellwright"), kTranslationsFolder)) return;
  Install(app, locale, QStringLiteral("qtbase"), qtFolder);
  SetTextTranslator(&TranslateWithQt);
}

}  // namespace cw

// The player's language: the game's own texts and Qt's dialog texts, chosen from the system's
// locale at start-up.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace cw {

// Where the game's compiled translations are kept: cellwright_<language>.qm.
inline const QString kTranslationsFolder = QStringLiteral(":/translations");

// Where Qt's own translations are installed (Debian: qt6-translations-l10n).
QString QtTranslationsFolder();

// Installs on app the game's translation for locale and Qt's own (qtbase, from qtFolder) for
// the same language, where they exist, and routes the engine's and the model's English texts
// through them. English, or a language the game does not ship, installs nothing, so that the
// window never mixes two languages.
void InstallLanguage(QCoreApplication& app, const QLocale& locale = QLocale::system(),
                     const QString& qtFolder = QtTranslationsFolder());

}  // namespace cw

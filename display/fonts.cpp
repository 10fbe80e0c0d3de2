#include "display/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace cw {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
// Debian's fonts-wine ships faces with Tahoma's metrics here.
const char* const kCompatibleFonts[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                        "/usr/share/wine/fonts/tahomabd.ttf"};

bool Installed(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace

void LoadBoardFonts() {
  if (!Installed(kTahoma))
    for (const char* file : kCompatibleFonts) QFontDatabase::addApplicationFont(file);
  if (!Installed(kTahoma))
    QFont::insertSubstitutions(kTahoma,
                               {"DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial Narrow"});
  // The pencil marks' face is a close relative of Tahoma, which fits the small Super cells.
  if (!Installed(QStringLiteral("Microsoft Sans Serif")))
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), kTahoma);
}

}  // namespace cw

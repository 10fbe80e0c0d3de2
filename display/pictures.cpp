#include "display/pictures.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

// The resources live in a static library, so they are registered by hand.
static void RegisterPictures() {
  Q_INIT_RESOURCE(pictures);
}

namespace cw {

namespace {

QString PicturePath(const char* name) {
  static const bool registered = (RegisterPictures(), true);
  (void)registered;
  return QStringLiteral(":/pictures/") + QString::fromLatin1(name);
}

}  // namespace

QPixmap Picture(const char* name) {
  return QPixmap(PicturePath(name));
}

QPixmap ProgramIcon(int size) {
  QPixmap icon(size, size);
  icon.fill(Qt::transparent);
  QSvgRenderer svg(PicturePath("cellwright.svg"));
  QPainter painter(&icon);
  svg.render(&painter);
  return icon;
}

}  // namespace cw

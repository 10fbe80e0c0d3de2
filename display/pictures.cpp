#include "display/pictures.h"

#include <QString>

// The resources live in a static library, so they are registered by hand.
static void RegisterPictures() {
  Q_INIT_RESOURCE(pictures);
}

namespace cw {

QPixmap Picture(const char* name) {
  static const bool registered = (RegisterPictures(), true);
  (void)registered;
  return QPixmap(QStringLiteral(":/pictures/") + QString::fromLatin1(name));
}

}  // namespace cw

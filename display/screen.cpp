#include "display/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace cw {
namespace {

int& FixedHeight() {
  static int height = 0;
  return height;
}

}  // namespace

int ScreenHeightPixels() {
  if (FixedHeight() > 0) return FixedHeight();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 768;
}

void SetScreenHeightForTests(int pixels) {
  FixedHeight() = pixels;
}

}  // namespace cw

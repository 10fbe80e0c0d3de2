// The program's own help window: its size on screens large and small, Close button included.
#include "display/help_window.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

namespace cw {
namespace {

TEST(HelpWindowTest, KeepsItsSizeOnALargeScreenAndFitsASmallOne) {
  EXPECT_EQ(HelpWindowSize(QSize(1280, 1024)), QSize(720, 640));
  for (const QSize screen : {QSize(800, 600), QSize(640, 480)}) {
    const QSize size = HelpWindowSize(screen);
    // Room is left for the frame and title bar the system adds.
    EXPECT_LE(size.height() + 40, screen.height()) << screen.height();
    EXPECT_LE(size.width() + 40, screen.width()) << screen.width();
  }
}

TEST(HelpWindowTest, TheCloseButtonLiesInsideTheWindow) {
  HelpWindow window(QUrl(QStringLiteral("qrc:/no-page.html")));
  window.resize(HelpWindowSize(QSize(800, 600)));
  window.show();
  const QPushButton* close = window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(window.rect().contains(QRect(close->mapTo(&window, QPoint()), close->size())));
}

}  // namespace
}  // namespace cw

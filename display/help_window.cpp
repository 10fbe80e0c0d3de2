#include "display/help_window.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace cw {
namespace {

// Room left on the screen for the window's frame and title bar.
constexpr int kFrameRoom = 60;

}  // namespace

QSize HelpWindowSize(const QSize& available) {
  return QSize(720, 640).boundedTo(available - QSize(kFrameRoom, kFrameRoom));
}

HelpWindow::HelpWindow(const QUrl& page, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Cellwright Help"));
  // Read beside the game, so it does not block the board.
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* browser = new QTextBrowser(this);
  browser->setOpenExternalLinks(true);
  browser->setSource(page);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser);
  layout->addWidget(buttons);
  // The page scrolls, the Close button must not.
  const QScreen* shown = parent != nullptr ? parent->screen() : screen();
  resize(HelpWindowSize(shown->availableGeometry().size()));
}

}  // namespace cw

#include "display/help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace cw {

HelpWindow::HelpWindow(const QUrl& page, QWidget* parent) : QDialog(parent) {
  setObjectName("frmHelp");
  setWindowTitle("Cellwright Help");
  // Read beside the game, so it does not block the board.
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* browser = new QTextBrowser(this);
  browser->setObjectName("txtHelpPage");
  browser->setOpenExternalLinks(true);
  browser->setSource(page);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser);
  layout->addWidget(buttons);
  resize(720, 640);
}

}  // namespace cw

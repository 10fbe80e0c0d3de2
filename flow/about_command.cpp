#include "flow/about_command.h"

#include <QUrl>

#include "display/about_dialog.h"
#include "flow/command_table.h"
#include "flow/help.h"

namespace cw {

QString AboutLink() {
  const QString chosen = QStringLiteral(CELLWRIGHT_ABOUT_LINK);
  if (!chosen.isEmpty()) return chosen;
  return QUrl::fromLocalFile(HelpFileToOpen(kHelpPageName)).toString();
}

AboutCommand::AboutCommand(CommandTable& commands, QWidget& window)
    : QObject(&window), window_(window) {
  commands.On(Command::kAbout, [this] {
    // Made anew each time, so the caption is built from the version record each time.
    AboutDialog dialog(AboutLink(), &window_);
    dialog.exec();
  });
}

}  // namespace cw

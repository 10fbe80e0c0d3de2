#include "flow/about_command.h"

#include "display/about_dialog.h"
#include "flow/command_table.h"
#include "flow/help.h"
#include "ui/desktop.h"

namespace cw {

AboutCommand::AboutCommand(CommandTable& commands, QWidget& window)
    : QObject(&window), window_(window) {
  commands.On(Command::kAbout, [this] { Show(); });
}

void AboutCommand::Show() {
  // A folder of the build or the installation means nothing to a player: the help page is
  // named, and found when the link is followed.
  const QString chosen = QStringLiteral(CELLWRIGHT_ABOUT_LINK);
  const auto open = [this, chosen] {
    if (chosen.isEmpty())
      ShowHelp(kHelpPageName, window_);
    else
      ui::OpenWithDefaultHandler(chosen);
  };
  // Made anew each time, so the caption is built from the version record each time.
  AboutDialog dialog(chosen.isEmpty() ? tr("Cellwright help") : chosen, open, &window_);
  dialog.exec();
}

}  // namespace cw

#include "flow/options_command.h"

#include "display/board_view.h"
#include "display/options_dialog.h"
#include "flow/command_table.h"

namespace cw {

OptionsCommand::OptionsCommand(CommandTable& commands, DisplaySettings& settings, BoardView& board,
                               QWidget& window)
    : QObject(&window), settings_(settings), board_(board), window_(window) {
  commands.On(Command::kOptions, [this] { Show(); });
}

void OptionsCommand::Show() {
  OptionsDialog dialog(
      settings_, [this](const DisplaySettings& chosen) { UpdateOptions(chosen); }, &window_);
  dialog.exec();
}

void OptionsCommand::UpdateOptions(const DisplaySettings& settings) {
  settings_ = settings;
  board_.RefreshAll();
}

}  // namespace cw

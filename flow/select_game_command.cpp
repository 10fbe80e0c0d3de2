#include "flow/select_game_command.h"

#include "display/select_game_dialog.h"
#include "flow/command_table.h"
#include "flow/game_course.h"

namespace cw {

SelectGameCommand::SelectGameCommand(CommandTable& commands, GameCourse& course, QWidget& window)
    : QObject(&window), course_(course), window_(window) {
  commands.On(Command::kSelectGame, [this] { Run(); });
}

void SelectGameCommand::Run() {
  SelectGameDialog dialog(&window_);
  dialog.exec();
  if (dialog.SelectedGame() > 0) course_.NewGame(dialog.SelectedGame());
}

}  // namespace cw

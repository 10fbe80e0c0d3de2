#include "flow/best_times_keeper.h"

#include "display/best_times_dialog.h"
#include "play/best_times_logic.h"

namespace cw {

void BestTimesKeeper::Show(Game& game) {
  const GameModel& model = game.Model();
  FinishedGame result{model.finishTime, model.bestTimeAllowed};
  BestTimesDialog dialog(table_, result, model.gameType, model.level, &owner_);
  dialog.exec();
  game.SetFinishTime(result.FinishTime);
}

}  // namespace cw

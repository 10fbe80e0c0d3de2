#include "flow/best_times_keeper.h"

#include "display/best_times_dialog.h"
#include "flow/settings_keeper.h"

namespace cw {

void BestTimesKeeper::Show(Game& game) {
  const GameModel& model = game.Model();
  FinishedGame result{model.finishTime, model.bestTimeAllowed};
  BestTimesDialog dialog(table_, result, model.gameType, model.level, &owner_);
  dialog.exec();
  game.SetFinishTime(result.FinishTime);
  if (dialog.Changes().empty()) return;
  unstored_.insert(unstored_.end(), dialog.Changes().cbegin(), dialog.Changes().cend());
  settings_.StoreBestTimes(table_, unstored_);
}

}  // namespace cw

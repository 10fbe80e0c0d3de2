#include <QAction>

#include "play/game_play.h"

namespace cw {

void GamePlay::CoachCell(int t, int solutionValue) {
  ui::Label& cell = *c_.board.lblNum[t];
  cell.SetForeColor(kBlack);
  if (c_.mnuCoaching.isChecked() && cell.Caption() != Text(solutionValue)) cell.SetForeColor(kRed);
}

void GamePlay::CoachAll() {
  if (!c_.play.GameInProgress) return;
  const int n = c_.engine.GridSize;
  for (int t = 0; t < n * n; ++t) CoachCell(t, c_.engine.Solution(t % n + 1, t / n + 1));
}

void GamePlay::CoachingClick() {
  if (!AskPracticeGame("Turning coaching mode on will turn this into a practice game")) return;
  c_.mnuCoaching.setChecked(!c_.mnuCoaching.isChecked());
  c_.play.BestTimeAllowed = false;
  CoachAll();
}

}  // namespace cw

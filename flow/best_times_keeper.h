// The best-times tables of the program and the dialog that shows them, after a solved game or
// from the Best Times command.
#pragma once

#include "play/best_times.h"
#include "play/game.h"

class QWidget;

namespace cw {

class BestTimesKeeper {
 public:
  // owner (the main window) must outlive the keeper.
  explicit BestTimesKeeper(QWidget& owner) : owner_(owner) {}

  BestTimesTable& Table() { return table_; }
  // Opens the dialog on the tables of the game's type and level, offering the game's result
  // if one is waiting; a result that entered a table is consumed.
  void Show(Game& game);

 private:
  QWidget& owner_;
  BestTimesTable table_;
};

}  // namespace cw

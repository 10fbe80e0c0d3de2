// What a screen reader says of a cell: "row 3, column 5, 7, given", "row 1, column 2, 4, wrong",
// "row 9, column 9, empty, pencil marks 2 5 8".
#pragma once

#include <string>

#include "play/game_model.h"

namespace cw {

std::string CellDescription(const GameModel& model, int t);

}  // namespace cw

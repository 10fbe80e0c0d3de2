// What a hint shows on the board, as plain data, and its drawing over the board's cells: the
// units the step lies in framed in blue, the cells that prove it outlined in orange, the digits it
// places in green, the candidates it removes in red and struck through. They are for the player at
// the screen: the print panel's picture leaves them out (panel_picture.h).
#pragma once

#include <vector>

#include "engine/logic/step.h"

class QPainter;

namespace cw {

class BoardView;

struct HintMarks {
  std::vector<int> units;  // numbered as in engine/logic/step.h
  std::vector<int> outlined;
  std::vector<logic::CellDigit> placed;
  std::vector<logic::CellDigit> removed;
  bool Empty() const {
    return units.empty() && outlined.empty() && placed.empty() && removed.empty();
  }
};

// Draws marks over board with painter, which paints board.
void PaintHintMarks(QPainter& painter, const BoardView& board, const HintMarks& marks);

}  // namespace cw

// Where everything of the board lies, in twips relative to the board's top-left corner: the
// cells, the candidate marks inside them and the box lines. The board view paints and hit-tests
// from this one description.
//
// Cells are squares that overlap their neighbours by one pixel (15 twips), so neighbouring
// borders share a line. Classic cells are 700 twips; Super cells are 550, or 450 on screens of
// 600 pixels or less and 375 on screens under 560, where the fonts shrink too.
#pragma once

#include <array>
#include <utility>

#include "display/layout_units.h"
#include "engine/grid.h"

namespace cw {

struct BoardGeometry {
  PuzzleType gameType = kClassic;
  int n = 9;
  int b = 3;
  int cellSize = 700;       // twips
  int step = 685;           // from one cell to the next
  int extent = 0;           // width and height of the whole board
  double digitPoints = 24;  // cell digits
  double markPoints = 12;   // candidate marks
  // Left or top of box line i (0..b): lines between boxes and at the edges; the last one lies
  // one pixel inside the board.
  std::array<int, 5> lineAt{};

  TwipsRect Cell(int t) const;
  // Top-left corner of the mark of digit d (1..n) in cell t; the mark is as large as its text.
  std::pair<int, int> MarkOrigin(int t, int d) const;
};

// The geometry for a puzzle type on a screen screenHeight pixels high.
BoardGeometry BoardGeometryFor(PuzzleType gameType, int screenHeight);

}  // namespace cw

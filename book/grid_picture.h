// One grid drawn the way the game's board looks: given cells shaded, thick lines between the
// boxes, the digits in the board's number font.
#pragma once

#include <QRectF>

#include "engine/grid.h"

class QPainter;

namespace cw {

// Draws shown (empty cells stay blank) into the square area; the cells that are filled in
// givens get the shading of given cells.
void DrawGrid(QPainter& painter, const QRectF& area, const Grid& shown, const Grid& givens,
              PuzzleType gameType);

}  // namespace cw

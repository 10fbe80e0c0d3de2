// Where things go on a page of the book: a band at the foot for the page number, and the rest
// cut into equal places, each a heading (on puzzle pages with a note under it) over a square
// grid.
#pragma once

#include <QRectF>
#include <vector>

#include "engine/grid.h"

namespace cw {

struct Place {
  QRectF heading;
  QRectF note;  // a smaller line under the heading; empty on solution pages
  QRectF grid;  // square, centred under its heading
};

struct PageLayout {
  QRectF title;   // a line across the top, empty for puzzle pages
  QRectF footer;  // the page number
  std::vector<Place> places;
};

// The puzzle pages: perPage places, in one column up to two, in two columns beyond.
PageLayout PuzzlePage(const QRectF& page, int perPage);
// The solution pages: smaller grids under the title line, more of them than puzzles a page.
PageLayout SolutionPage(const QRectF& page, PuzzleType gameType);

}  // namespace cw

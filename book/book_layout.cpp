#include "book/book_layout.h"

#include <algorithm>

#include "engine/grid.h"

namespace cw {
namespace {

// Shares of the page or of a place; the rest of a place is its grid.
constexpr double kFooterShare = 0.03;
constexpr double kTitleShare = 0.05;
constexpr double kHeadingShare = 0.09;        // of the height
constexpr double kHeadingWidthShare = 0.065;  // of the width, for wide places
constexpr double kGapShare = 0.06;
constexpr double kNoteShare = 0.6;  // of the heading

std::vector<Place> Places(const QRectF& area, int columns, int rows, bool withNote) {
  std::vector<Place> places;
  const double width = area.width() / columns, height = area.height() / rows;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QRectF place(area.left() + column * width, area.top() + row * height, width, height);
      const double gap = std::min(width, height) * kGapShare;
      const double heading = std::min(height * kHeadingShare, width * kHeadingWidthShare);
      const double note = withNote ? heading * kNoteShare : 0;
      const double side = std::min(width - gap, height - heading - note - gap);
      const double left = place.left() + (width - side) / 2;
      const double top = place.top() + (height - heading - note - side) / 2 + heading + note;
      places.push_back({QRectF(left, top - heading - note, side, heading),
                        withNote ? QRectF(left, top - note, side, note) : QRectF(),
                        QRectF(left, top, side, side)});
    }
  }
  return places;
}

QRectF Footer(const QRectF& page) {
  const double height = page.height() * kFooterShare;
  return QRectF(page.left(), page.bottom() - height, page.width(), height);
}

}  // namespace

PageLayout PuzzlePage(const QRectF& page, int perPage) {
  const int columns = perPage > 2 ? 2 : 1;
  const QRectF footer = Footer(page);
  const QRectF area(page.topLeft(), QPointF(page.right(), footer.top()));
  return {QRectF(), footer, Places(area, columns, perPage / columns, true)};
}

PageLayout SolutionPage(const QRectF& page, PuzzleType gameType) {
  const int columns = gameType == kSuper ? 2 : 3, rows = gameType == kSuper ? 2 : 4;
  const QRectF footer = Footer(page);
  const QRectF title(page.left(), page.top(), page.width(), page.height() * kTitleShare);
  const QRectF area(QPointF(page.left(), title.bottom()), QPointF(page.right(), footer.top()));
  return {title, footer, Places(area, columns, rows, false)};
}

}  // namespace cw

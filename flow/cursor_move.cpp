#include "flow/cursor_move.h"

#include <Qt>
#include <algorithm>

namespace cw {

int CursorMove(int t, int n, int key) {
  const int row = t / n, column = t % n;
  const auto at = [n](int r, int c) {
    return n * std::clamp(r, 0, n - 1) + std::clamp(c, 0, n - 1);
  };
  switch (key) {
    case Qt::Key_Left:
      return at(row, column - 1);
    case Qt::Key_Right:
      return at(row, column + 1);
    case Qt::Key_Up:
      return at(row - 1, column);
    case Qt::Key_Down:
      return at(row + 1, column);
    case Qt::Key_Home:
      return at(row, 0);
    case Qt::Key_End:
      return at(row, n - 1);
    default:
      return -1;
  }
}

}  // namespace cw

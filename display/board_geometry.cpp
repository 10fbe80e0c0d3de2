#include "display/board_geometry.h"

#include "display/layout_units.h"

namespace cw {
namespace {

constexpr int kSmallestSuperScreen = 560;

}  // namespace

BoardGeometry BoardGeometryFor(PuzzleType gameType, int screenHeight) {
  BoardGeometry g;
  g.gameType = gameType;
  g.n = GridSizeOf(gameType);
  g.b = BoxSizeOf(gameType);
  if (gameType == kSuper) {
    const bool small = screenHeight < 601;
    // Below 560 pixels (1280x1024 at twice the size, 1366x768 at one and a half) the window
    // fits only with smaller cells still.
    const bool smallest = screenHeight < kSmallestSuperScreen;
    g.cellSize = smallest ? 375 : small ? 450 : 550;
    g.digitPoints = smallest ? 12 : small ? 14 : 20;
    g.markPoints = smallest ? 5 : small ? 6 : 7;
  }
  g.step = g.cellSize - kTwipsPerPixel;
  g.extent = g.step * g.n;
  // Cells overlap by one pixel, so the last line would fall just outside the board: it is
  // drawn one pixel further in.
  for (int i = 0; i <= g.b; ++i)
    g.lineAt[i] = i == g.b ? g.extent : g.step * i * g.b + kTwipsPerPixel;
  return g;
}

TwipsRect BoardGeometry::Cell(int t) const {
  return {step * (t % n), step * (t / n), cellSize, cellSize};
}

std::pair<int, int> BoardGeometry::MarkOrigin(int t, int d) const {
  const TwipsRect cell = Cell(t);
  const double left =
      (0.8 / b + 0.05) * cell.width * ((d - 1) % b) + cell.left + 2 * kTwipsPerPixel;
  const double top = (0.9 * cell.height / b) * ((d - 1) / b) + cell.top;
  return {static_cast<int>(left + 0.5), static_cast<int>(top + 0.5)};
}

}  // namespace cw

#include "display/hint_marks.h"

#include <QPainter>

#include "display/board_view.h"

namespace cw {
namespace {

const QColor kUnitColour(0, 110, 220, 170);
const QColor kProofColour(235, 120, 0);
const QColor kPlacedColour(0, 150, 40);
const QColor kPlacedBackground(225, 245, 225);
const QColor kRemovedColour(220, 0, 0);
constexpr int kFrameWidth = 3;

void Frame(QPainter& painter, const QRect& cell, const QColor& colour) {
  const int inset = kFrameWidth / 2 + 1;
  painter.setPen(QPen(colour, kFrameWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(cell.adjusted(inset, inset, -inset - 1, -inset - 1));
}

// The pixels of a unit: from its first cell to its last.
QRect UnitRect(const BoardView& board, int unit) {
  const int n = board.Geometry().n;
  const int b = board.Geometry().b;
  const int i = logic::UnitIndexOf(unit, n);
  int first = 0, last = 0;
  switch (logic::UnitKindOf(unit, n)) {
    case logic::UnitKind::kRow:
      first = i * n;
      last = first + n - 1;
      break;
    case logic::UnitKind::kColumn:
      first = i;
      last = (n - 1) * n + i;
      break;
    case logic::UnitKind::kBox:
      first = (i / b) * b * n + (i % b) * b;
      last = first + (b - 1) * n + b - 1;
      break;
  }
  return board.CellRect(first).united(board.CellRect(last));
}

QString Symbol(const BoardView& board, int digit) {
  return QString::fromStdString(ValueText(digit, board.Geometry().gameType));
}

}  // namespace

void PaintHintMarks(QPainter& painter, const BoardView& board, const HintMarks& marks) {
  if (marks.Empty()) return;
  painter.save();
  for (const int unit : marks.units) Frame(painter, UnitRect(board, unit), kUnitColour);
  for (const int t : marks.outlined) Frame(painter, board.CellRect(t), kProofColour);
  painter.setFont(board.DigitFont());
  for (const auto& [t, digit] : marks.placed) {
    // The ground hides the cell's marks under the digit.
    painter.fillRect(board.CellRect(t).adjusted(1, 1, -1, -1), kPlacedBackground);
    Frame(painter, board.CellRect(t), kPlacedColour);
    painter.drawText(board.CellRect(t), Qt::AlignCenter, Symbol(board, digit));
  }
  painter.setFont(board.MarkFont());
  const int n = board.Geometry().n;
  for (const auto& [t, digit] : marks.removed) {
    const QRect mark = board.MarkRect(PencilIndex(n, t, digit));
    painter.setPen(kRemovedColour);
    painter.drawText(mark, Qt::AlignLeft | Qt::AlignVCenter, Symbol(board, digit));
    const int y = mark.center().y();
    painter.drawLine(mark.left(), y, mark.right(), y);
  }
  painter.restore();
}

}  // namespace cw

#include "display/hint_marks.h"

#include <QPainter>

#include "display/board_view.h"

namespace cw {
namespace {

const QColor kProofColour(235, 120, 0);
const QColor kPlacedColour(0, 150, 40);
const QColor kPlacedBackground(225, 245, 225);
const QColor kRemovedColour(220, 0, 0);
constexpr int kFrameWidth = 2;

void Frame(QPainter& painter, const QRect& cell, const QColor& colour) {
  const int inset = kFrameWidth / 2 + 1;
  painter.setPen(QPen(colour, kFrameWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(cell.adjusted(inset, inset, -inset - 1, -inset - 1));
}

QString Symbol(const BoardView& board, int digit) {
  return QString::fromStdString(ValueText(digit, board.Geometry().gameType));
}

}  // namespace

void PaintHintMarks(QPainter& painter, const BoardView& board, const HintMarks& marks) {
  if (marks.Empty()) return;
  painter.save();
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

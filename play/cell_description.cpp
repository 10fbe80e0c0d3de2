#include "play/cell_description.h"

#include "engine/place_numbers.h"

namespace cw {

std::string CellDescription(const GameModel& model, int t) {
  const int n = model.Size();
  std::string text = "row ";
  text += RowNumber(t, n);
  text += ", column ";
  text += ColumnNumber(t, n);
  text += ", ";
  const int value = model.board.At(t);
  if (value != 0) {
    text += ValueText(value, model.gameType);
    if (model.given[t]) text += ", given";
    // Red alone does not reach every player.
    if (model.red[t]) text += ", wrong";
    return text;
  }
  text += "empty";
  std::string marks;
  for (int d = 1; d <= n; ++d) {
    if (!model.pencils[PencilIndex(n, t, d)]) continue;
    marks += ' ';
    marks += ValueText(d, model.gameType);
  }
  if (!marks.empty()) text += ", pencil marks" + marks;
  return text;
}

}  // namespace cw

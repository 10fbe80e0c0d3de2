// Locked candidates: a digit confined to the intersection of a box and a line leaves the rest of
// the other unit.
#include "engine/logic/techniques.h"

namespace cw::logic::detail {
namespace {

// The unit of the given kind (0 row, 1 column, 2 box) holding every cell of cells, or -1.
int UnitHolding(const Board& board, const CellSet& cells, int kind) {
  const int u = board.tables->cellUnits[cells.First()][kind];
  return cells.Minus(board.tables->unitSet[u]).Empty() ? u : -1;
}

// For every unit of the kinds in `from`: when the digit's cells lie in one unit of the kinds in
// `to`, they leave the rest of that unit.
std::optional<Step> FindLocked(const Board& board, Technique technique, int fromFirst, int fromLast,
                               int toFirst, int toLast) {
  const int n = board.n;
  for (int d = 1; d <= n; ++d) {
    const CellSet with = board.CellsWith(d);
    for (int u = fromFirst * n; u < (fromLast + 1) * n; ++u) {
      const CellSet inUnit = with & board.tables->unitSet[u];
      if (inUnit.Count() < 2) continue;
      for (int kind = toFirst; kind <= toLast; ++kind) {
        const int other = UnitHolding(board, inUnit, kind);
        if (other < 0) continue;
        const CellSet gone = (with & board.tables->unitSet[other]).Minus(inUnit);
        if (gone.Empty()) continue;
        Step step = NewStep(technique, board);
        inUnit.ForEach([&](int t) { step.cells.push_back(t); });
        step.units = {u, other};
        step.digits = {d};
        EliminateFrom(step, gone, d);
        return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> FindPointing(const Board& board) {
  return FindLocked(board, Technique::kPointing, 2, 2, 0, 1);
}

std::optional<Step> FindClaiming(const Board& board) {
  return FindLocked(board, Technique::kClaiming, 0, 1, 2, 2);
}

}  // namespace cw::logic::detail

// Full house, hidden single, naked single: the steps that place a digit directly.
#include "engine/logic/techniques.h"

namespace cw::logic::detail {
namespace {

Step Placement(Technique technique, const Board& board, int cell, int digit, int unit) {
  Step step = NewStep(technique, board);
  step.cells = {cell};
  if (unit >= 0) step.units = {unit};
  step.digits = {digit};
  step.placements = {{cell, digit}};
  return step;
}

// Boxes first, then rows, then columns: the order a player scans in.
int UnitInScanOrder(int k, int n) {
  return (k + 2 * n) % (3 * n);
}

}  // namespace

std::optional<Step> FindFullHouse(const Board& board) {
  const int n = board.n;
  for (int k = 0; k < 3 * n; ++k) {
    const int u = UnitInScanOrder(k, n);
    int empty = -1, emptyCount = 0;
    for (int i = 0; i < n && emptyCount < 2; ++i) {
      const int t = board.tables->unitCells[u][i];
      if (board.value[t] == 0) {
        empty = t;
        ++emptyCount;
      }
    }
    if (emptyCount != 1) continue;
    const unsigned missing = ~board.Placed(u) & ((1u << n) - 1);
    if (PopCount(missing) == 1 && (board.cand[empty] & missing))
      return Placement(Technique::kFullHouse, board, empty, LowestBit(missing) + 1, u);
  }
  return std::nullopt;
}

std::optional<Step> FindHiddenSingle(const Board& board) {
  const int n = board.n;
  for (int k = 0; k < 3 * n; ++k) {
    const int u = UnitInScanOrder(k, n);
    const auto pos = board.Positions(u);
    for (int d = 1; d <= n; ++d) {
      if (PopCount(pos[d - 1]) != 1) continue;
      const int t = board.tables->unitCells[u][LowestBit(pos[d - 1])];
      return Placement(Technique::kHiddenSingle, board, t, d, u);
    }
  }
  return std::nullopt;
}

std::optional<Step> FindNakedSingle(const Board& board) {
  for (int t = 0; t < board.CellCount(); ++t)
    if (PopCount(board.cand[t]) == 1)
      return Placement(Technique::kNakedSingle, board, t, LowestBit(board.cand[t]) + 1, -1);
  return std::nullopt;
}

}  // namespace cw::logic::detail

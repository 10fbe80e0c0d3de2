#include "engine/logic/board.h"

namespace cw::logic::detail {
namespace {

Tables MakeTables(int n, int b) {
  Tables tab;
  tab.n = n;
  tab.b = b;
  for (int t = 0; t < n * n; ++t) {
    const int r = t / n, c = t % n, box = (r / b) * b + c / b;
    const int units[3] = {r, n + c, 2 * n + box};
    const int slots[3] = {c, r, (r % b) * b + c % b};
    for (int k = 0; k < 3; ++k) {
      tab.cellUnits[t][k] = static_cast<uint8_t>(units[k]);
      tab.unitCells[units[k]][slots[k]] = static_cast<uint8_t>(t);
      tab.unitSet[units[k]].Add(t);
    }
  }
  for (int t = 0; t < n * n; ++t) {
    for (int k = 0; k < 3; ++k) tab.peers[t] = tab.peers[t] | tab.unitSet[tab.cellUnits[t][k]];
    tab.peers[t].Remove(t);
  }
  return tab;
}

}  // namespace

const Tables& TablesFor(int n) {
  static const Tables classic = MakeTables(9, 3), super = MakeTables(16, 4);
  return n == 16 ? super : classic;
}

CellSet Board::CellsWith(int d) const {
  CellSet s;
  const auto bit = static_cast<uint16_t>(1u << (d - 1));
  for (int t = 0; t < n * n; ++t)
    if (cand[t] & bit) s.Add(t);
  return s;
}

std::array<uint16_t, kMaxGridSize> Board::Positions(int u) const {
  std::array<uint16_t, kMaxGridSize> pos{};
  for (int i = 0; i < n; ++i)
    for (unsigned m = cand[tables->unitCells[u][i]]; m != 0; m &= m - 1)
      pos[LowestBit(m)] |= static_cast<uint16_t>(1u << i);
  return pos;
}

uint16_t Board::Placed(int u) const {
  unsigned placed = 0;
  for (int i = 0; i < n; ++i)
    if (const int v = value[tables->unitCells[u][i]]; v != 0) placed |= 1u << (v - 1);
  return static_cast<uint16_t>(placed);
}

CellSet Board::SeenByAll(const CellSet& s) const {
  CellSet seen;
  bool first = true;
  s.ForEach([&](int t) {
    seen = first ? tables->peers[t] : seen & tables->peers[t];
    first = false;
  });
  return seen.Minus(s);
}

Board MakeBoard(const Grid& grid, const CandidateSet& cands) {
  Board board;
  board.n = grid.Size() == 16 ? 16 : 9;
  board.tables = &TablesFor(board.n);
  const auto full = static_cast<uint16_t>((1u << board.n) - 1);
  for (int t = 0; t < board.n * board.n; ++t) {
    const int v = grid.At(t);
    board.value[t] = static_cast<uint8_t>(v >= 1 && v <= board.n ? v : 0);
    board.cand[t] = board.value[t] != 0 ? 0 : static_cast<uint16_t>(cands.Mask(t) & full);
  }
  for (int t = 0; t < board.n * board.n; ++t) {
    if (board.value[t] == 0) continue;
    const auto clear = static_cast<uint16_t>(~(1u << (board.value[t] - 1)));
    board.tables->peers[t].ForEach([&](int p) { board.cand[p] &= clear; });
  }
  return board;
}

}  // namespace cw::logic::detail

// Naked and hidden pairs, triples and quads.
#include <algorithm>

#include "engine/logic/techniques.h"

namespace cw::logic::detail {

std::optional<Step> FindNakedSubset(const Board& board, int size) {
  static constexpr Technique kNames[] = {Technique::kNakedPair, Technique::kNakedTriple,
                                         Technique::kNakedQuad};
  const int n = board.n;
  for (int u = 0; u < 3 * n; ++u) {
    int cells[kMaxGridSize], count = 0, empty = 0;
    for (int i = 0; i < n; ++i) {
      const int t = board.tables->unitCells[u][i];
      const int k = PopCount(board.cand[t]);
      empty += k > 0;
      if (k >= 2 && k <= size) cells[count++] = t;
    }
    if (empty <= size) continue;
    std::optional<Step> found;
    ForEachCombination(count, size, [&](const int* idx) {
      unsigned digits = 0;
      for (int i = 0; i < size; ++i) digits |= board.cand[cells[idx[i]]];
      if (PopCount(digits) != size) return false;
      Step step = NewStep(kNames[size - 2], board);
      for (int i = 0; i < size; ++i) step.cells.push_back(cells[idx[i]]);
      for (int i = 0; i < n; ++i) {
        const int t = board.tables->unitCells[u][i];
        if (std::find(step.cells.begin(), step.cells.end(), t) != step.cells.end()) continue;
        for (unsigned m = board.cand[t] & digits; m != 0; m &= m - 1)
          step.eliminations.push_back({t, LowestBit(m) + 1});
      }
      if (step.eliminations.empty()) return false;
      step.units = {u};
      for (unsigned m = digits; m != 0; m &= m - 1) step.digits.push_back(LowestBit(m) + 1);
      found = std::move(step);
      return true;
    });
    if (found) return found;
  }
  return std::nullopt;
}

std::optional<Step> FindHiddenSubset(const Board& board, int size) {
  static constexpr Technique kNames[] = {Technique::kHiddenPair, Technique::kHiddenTriple,
                                         Technique::kHiddenQuad};
  const int n = board.n;
  for (int u = 0; u < 3 * n; ++u) {
    const auto pos = board.Positions(u);
    int digits[kMaxGridSize], count = 0, open = 0;
    for (int d = 1; d <= n; ++d) {
      const int k = PopCount(pos[d - 1]);
      open += k > 0;
      if (k >= 2 && k <= size) digits[count++] = d;
    }
    if (open <= size) continue;
    std::optional<Step> found;
    ForEachCombination(count, size, [&](const int* idx) {
      unsigned places = 0, keep = 0;
      for (int i = 0; i < size; ++i) {
        places |= pos[digits[idx[i]] - 1];
        keep |= 1u << (digits[idx[i]] - 1);
      }
      if (PopCount(places) != size) return false;
      Step step = NewStep(kNames[size - 2], board);
      for (unsigned p = places; p != 0; p &= p - 1) {
        const int t = board.tables->unitCells[u][LowestBit(p)];
        step.cells.push_back(t);
        for (unsigned m = board.cand[t] & ~keep; m != 0; m &= m - 1)
          step.eliminations.push_back({t, LowestBit(m) + 1});
      }
      if (step.eliminations.empty()) return false;
      step.units = {u};
      for (int i = 0; i < size; ++i) step.digits.push_back(digits[idx[i]]);
      found = std::move(step);
      return true;
    });
    if (found) return found;
  }
  return std::nullopt;
}

}  // namespace cw::logic::detail

// Basic and finned fish: X-Wing, Swordfish, Jellyfish. In `size` base lines a digit lies only in
// `size` cover lines (or there and in fins that share one box), so it leaves the cover lines
// outside the base lines (where they see every fin).
#include "engine/logic/techniques.h"

namespace cw::logic::detail {
namespace {

struct FishSearch {
  const Board& board;
  int size, d, baseKind;  // baseKind 0: rows are the base lines, 1: columns
  CellSet with;
  std::array<uint16_t, kMaxGridSize> lineMask{};  // positions of d across each base line

  int BaseUnit(int line) const { return baseKind * board.n + line; }
  int CoverUnit(int line) const { return (1 - baseKind) * board.n + line; }

  CellSet Cells(int kind, unsigned lines) const {
    CellSet s;
    for (; lines != 0; lines &= lines - 1)
      s = s | board.tables->unitSet[kind * board.n + LowestBit(lines)];
    return s;
  }

  std::optional<Step> Found(Technique technique, unsigned base, unsigned cover, const CellSet& fins,
                            const CellSet& gone) const {
    Step step = NewStep(technique, board);
    const CellSet baseCells = with & Cells(baseKind, base);
    baseCells.ForEach([&](int t) { step.cells.push_back(t); });
    fins.ForEach([&](int t) { step.fins.push_back(t); });
    for (unsigned m = base; m != 0; m &= m - 1) step.units.push_back(BaseUnit(LowestBit(m)));
    for (unsigned m = cover; m != 0; m &= m - 1) step.units.push_back(CoverUnit(LowestBit(m)));
    step.digits = {d};
    EliminateFrom(step, gone, d);
    return step;
  }

  std::optional<Step> Basic(unsigned base, unsigned cover) const {
    const CellSet gone = (with & Cells(1 - baseKind, cover)).Minus(Cells(baseKind, base));
    if (gone.Empty()) return std::nullopt;
    static constexpr Technique kNames[] = {Technique::kXWing, Technique::kSwordfish,
                                           Technique::kJellyfish};
    return Found(kNames[size - 2], base, cover, {}, gone);
  }

  // Fins in the band of box columns `band` (cover-line positions), the rest of `all` covered.
  std::optional<Step> Finned(unsigned base, unsigned all, unsigned band) const {
    const unsigned outside = all & ~band, inside = all & band;
    const int need = size - PopCount(outside);
    if (need < 0 || PopCount(inside) <= need) return std::nullopt;
    int choices[kMaxGridSize], count = 0;
    for (unsigned m = inside; m != 0; m &= m - 1) choices[count++] = LowestBit(m);
    const CellSet baseCells = with & Cells(baseKind, base);
    std::optional<Step> found;
    const auto tryCover = [&](const int* idx) {
      unsigned cover = outside;
      for (int i = 0; i < need; ++i) cover |= 1u << choices[idx[i]];
      const CellSet fins = baseCells.Minus(Cells(1 - baseKind, cover));
      const int finBox = board.tables->cellUnits[fins.First()][2];
      if (!fins.Minus(board.tables->unitSet[finBox]).Empty()) return false;
      const CellSet gone = (with & Cells(1 - baseKind, cover) & board.tables->unitSet[finBox])
                               .Minus(Cells(baseKind, base));
      if (gone.Empty()) return false;
      static constexpr Technique kNames[] = {Technique::kFinnedXWing, Technique::kFinnedSwordfish,
                                             Technique::kFinnedJellyfish};
      found = Found(kNames[size - 2], base, cover, fins, gone);
      return true;
    };
    if (need == 0) {
      tryCover(choices);
    } else {
      ForEachCombination(count, need, tryCover);
    }
    return found;
  }

  std::optional<Step> Search(bool finned) {
    const int n = board.n, b = board.tables->b;
    int lines[kMaxGridSize], count = 0;
    const int most = finned ? size + b : size;
    for (int line = 0; line < n; ++line) {
      const int k = PopCount(lineMask[line]);
      if (k >= 1 && k <= most) lines[count++] = line;
    }
    std::optional<Step> found;
    ForEachCombination(count, size, [&](const int* idx) {
      unsigned base = 0, all = 0;
      for (int i = 0; i < size; ++i) {
        base |= 1u << lines[idx[i]];
        all |= lineMask[lines[idx[i]]];
      }
      const int width = PopCount(all);
      if (!finned) {
        if (width == size) found = Basic(base, all);
        return found.has_value();
      }
      if (width <= size || width > size + b) return false;
      for (int band = 0; band < n && !found; band += b)
        found = Finned(base, all, ((1u << b) - 1) << band);
      return found.has_value();
    });
    return found;
  }
};

}  // namespace

std::optional<Step> FindFish(const Board& board, int size, bool finned) {
  const int n = board.n;
  std::array<std::array<uint16_t, kMaxGridSize>, 2 * kMaxGridSize> positions;
  for (int u = 0; u < 2 * n; ++u) positions[u] = board.Positions(u);
  for (int d = 1; d <= n; ++d) {
    const CellSet with = board.CellsWith(d);
    if (with.Empty()) continue;
    for (int baseKind = 0; baseKind < 2; ++baseKind) {
      FishSearch search{board, size, d, baseKind, with, {}};
      for (int line = 0; line < n; ++line)
        search.lineMask[line] = positions[baseKind * n + line][d - 1];
      if (auto step = search.Search(finned)) return step;
    }
  }
  return std::nullopt;
}

}  // namespace cw::logic::detail

// Simple colouring: the strong links of one digit join cells that alternate between holding it
// and not. Two cells of one colour that see each other make that colour false (colour wrap);
// a cell that sees both colours cannot hold the digit (colour trap).
#include "engine/logic/techniques.h"

namespace cw::logic::detail {
namespace {

struct Colours {
  std::array<std::vector<int>, 2> cells;
  CellSet both[2];
};

// The colour `first` goes in cells: in a colour wrap, the colour that is false.
Step ColouringStep(const Board& board, const Colours& colours, int d, const CellSet& gone,
                   int first) {
  Step step = NewStep(Technique::kSimpleColouring, board);
  step.cells = colours.cells[first];
  step.otherColour = colours.cells[1 - first];
  step.digits = {d};
  EliminateFrom(step, gone, d);
  return step;
}

}  // namespace

std::optional<Step> FindSimpleColouring(const Board& board) {
  const int n = board.n;
  for (int d = 1; d <= n; ++d) {
    const std::vector<StrongLink> links = StrongLinksOf(board, d);
    if (links.size() < 2) continue;
    std::array<std::vector<int>, kMaxCells> next;
    for (const StrongLink& link : links) {
      next[link.a].push_back(link.b);
      next[link.b].push_back(link.a);
    }
    const CellSet with = board.CellsWith(d);
    std::array<int8_t, kMaxCells> colour;
    colour.fill(-1);
    for (const StrongLink& start : links) {
      if (colour[start.a] >= 0) continue;
      Colours colours;
      std::vector<int> queue = {start.a};
      colour[start.a] = 0;
      for (size_t i = 0; i < queue.size(); ++i) {
        const int t = queue[i];
        colours.cells[colour[t]].push_back(t);
        colours.both[colour[t]].Add(t);
        for (const int u : next[t]) {
          if (colour[u] >= 0) continue;
          colour[u] = static_cast<int8_t>(1 - colour[t]);
          queue.push_back(u);
        }
      }
      if (queue.size() < 3) continue;  // a single link proves no more than locked candidates
      for (int c = 0; c < 2; ++c) {
        const auto& cells = colours.cells[c];
        for (size_t i = 0; i < cells.size(); ++i)
          for (size_t j = i + 1; j < cells.size(); ++j)
            if (board.Sees(cells[i], cells[j]))
              return ColouringStep(board, colours, d, colours.both[c], c);
      }
      CellSet seenBy[2];
      for (int c = 0; c < 2; ++c)
        colours.both[c].ForEach([&](int t) { seenBy[c] = seenBy[c] | board.tables->peers[t]; });
      const CellSet gone = (with & seenBy[0] & seenBy[1]).Minus(colours.both[0] | colours.both[1]);
      if (!gone.Empty()) return ColouringStep(board, colours, d, gone, 0);
    }
  }
  return std::nullopt;
}

}  // namespace cw::logic::detail

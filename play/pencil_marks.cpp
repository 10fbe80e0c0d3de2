#include "play/pencil_marks.h"

namespace cw {

std::string PencilState(const PencilMarks& marks) {
  std::string text(kPencilCount, '0');
  for (int k = 0; k < kPencilCount; ++k) {
    if (marks[k]) text[k] = '1';
  }
  return text;
}

void SetPencilState(PencilMarks& marks, std::string_view text) {
  for (int k = 0; k < kPencilCount; ++k) {
    marks[k] = k < static_cast<int>(text.size()) && text[k] == '1';
  }
}

void HidePencils(PencilMarks& marks, int n, int cell) {
  if (cell == -1) {
    marks.reset();
    return;
  }
  for (int d = 1; d <= n; ++d) marks.reset(PencilIndex(n, cell, d));
}

void RefreshAutoPencil(PencilMarks& marks, const Grid& board, int boxSize) {
  const int n = board.Size();
  // Columns x and rows y count from 0: cell t = y * n + x.
  const auto at = [&](int x, int y) { return board.At(y * n + x); };
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (at(x, y) != 0) continue;
      // used[v] is true when value v already stands in the cell's column, row or box.
      bool used[kMaxGridSize + 1] = {};
      const auto use = [&](int v) {
        if (v >= 1 && v <= n) used[v] = true;
      };
      const int left = x / boxSize * boxSize;
      const int top = y / boxSize * boxSize;
      for (int i = 0; i < n; ++i) {
        use(at(x, i));
        use(at(i, y));
        use(at(left + i % boxSize, top + i / boxSize));
      }
      for (int d = 1; d <= n; ++d) marks[PencilIndex(n, y * n + x, d)] = !used[d];
    }
  }
}

}  // namespace cw

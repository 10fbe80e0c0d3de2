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
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      if (board(x, y) != 0) continue;
      // used[v] is true when value v already stands in the cell's column, row or box.
      bool used[kMaxGridSize + 1] = {};
      const auto use = [&](int v) {
        if (v >= 1 && v <= n) used[v] = true;
      };
      const int left = (x - 1) / boxSize * boxSize + 1;
      const int top = (y - 1) / boxSize * boxSize + 1;
      for (int i = 1; i <= n; ++i) {
        use(board(x, i));
        use(board(i, y));
        use(board(left + (i - 1) % boxSize, top + (i - 1) / boxSize));
      }
      const int cell = (y - 1) * n + (x - 1);
      for (int d = 1; d <= n; ++d) marks[PencilIndex(n, cell, d)] = !used[d];
    }
  }
}

}  // namespace cw

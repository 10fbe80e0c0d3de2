// Pencil marks: which candidate digits are pencilled in each cell.
//
// There is one mark per cell t (0..N*N - 1, row by row) and value d (1..N), at index
// k = N*t + d - 1; 16*16*16 = 4096 marks cover both puzzle types. A set bit is a visible mark.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "engine/grid.h"

namespace cw {

inline constexpr int kPencilCount = kMaxGridSize * kMaxGridSize * kMaxGridSize;
using PencilMarks = std::bitset<kPencilCount>;

inline constexpr int PencilIndex(int n, int cell, int digit) {
  return n * cell + digit - 1;
}
// The cell and the value of mark k.
inline constexpr int PencilCell(int n, int k) {
  return k / n;
}
inline constexpr int PencilDigit(int n, int k) {
  return k % n + 1;
}

// The pencil string: 4096 characters, '1' for a visible mark and '0' for a hidden one, in
// mark index order.
std::string PencilState(const PencilMarks& marks);

// Mark k becomes visible exactly when character k of text is '1'; missing characters hide.
void SetPencilState(PencilMarks& marks, std::string_view text);

// Hides the N marks of one cell of an N x N grid, or every mark when cell is -1.
void HidePencils(PencilMarks& marks, int n, int cell);

// Gives every empty cell of board exactly the marks of the values that its column, row and
// box (boxSize x boxSize) do not hold yet. Marks of filled cells are left alone; marks
// pencilled by hand in empty cells are overwritten.
void RefreshAutoPencil(PencilMarks& marks, const Grid& board, int boxSize);

}  // namespace cw

// Rows, columns and units as people number them in text: from 1. Everywhere else the program
// counts them from 0, so every text that names a place takes its numbers from here.
#pragma once

#include <string>

namespace cw {

// The number people read for a row, column or unit index counted from 0.
inline std::string PlaceNumber(int index) {
  return std::to_string(index + 1);
}

// The row and the column of cell t (t = y * n + x) in an n x n grid, as people number them.
inline std::string RowNumber(int t, int n) {
  return PlaceNumber(t / n);
}
inline std::string ColumnNumber(int t, int n) {
  return PlaceNumber(t % n);
}

}  // namespace cw

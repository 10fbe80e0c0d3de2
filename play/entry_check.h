// The checks a puzzle the player typed in must pass before its solutions are looked for.
#pragma once

#include "engine/grid.h"

namespace cw {

// Empty cells above which an entered puzzle asks before it is solved (19 Classic givens, 96
// Super givens are enough without asking).
inline constexpr int kClassicEmptyThreshold = 62;
inline constexpr int kSuperEmptyThreshold = 160;

inline int EmptyThreshold(PuzzleType gameType) {
  return gameType == kSuper ? kSuperEmptyThreshold : kClassicEmptyThreshold;
}

struct EntryCheck {
  // No value twice in a row, column or box, and every empty cell still has a possible value.
  bool solvable = true;
  int emptyCount = 0;
};

EntryCheck CheckEntry(const Grid& entry);

}  // namespace cw

// One step of the logical solver, as data: what it places, what it removes and what proves it.
//
// Cells are numbered row by row from 0 (t = row * N + column, as Grid::At); digits are the
// values 1..N. Units are numbered 0..3N-1: rows 0..N-1, columns N..2N-1, boxes 2N..3N-1, each
// counted from the top-left (see UnitKindOf).
#pragma once

#include <vector>

#include "engine/logic/technique.h"

namespace cw::logic {

struct CellDigit {
  int cell = 0;
  int digit = 0;
  bool operator==(const CellDigit&) const = default;
};

enum class UnitKind { kRow, kColumn, kBox };

// Kind of a unit number and its index within its kind (0-based).
inline UnitKind UnitKindOf(int unit, int n) {
  return unit < n ? UnitKind::kRow : unit < 2 * n ? UnitKind::kColumn : UnitKind::kBox;
}
inline int UnitIndexOf(int unit, int n) {
  return unit % n;
}

struct Step {
  Technique technique = Technique::kFullHouse;
  int gridSize = 9;
  // The pattern that proves the step, for showing it: the cells it is made of, the units it
  // lies in and the digits it is about. Fish put their base lines first, then the cover lines.
  std::vector<int> cells;
  std::vector<int> units;
  std::vector<int> digits;
  // Finned fish: the fin cells (also in cells). Wings: the pivot is cells[0].
  std::vector<int> fins;
  // Simple colouring: cells holds one colour, otherColour the other.
  std::vector<int> otherColour;
  // Chains: the candidates in chain order, linked strong, weak, strong, ... from the first.
  // Forcing chains: the assumptions tried, each leading to the result.
  std::vector<CellDigit> chain;
  std::vector<CellDigit> placements;
  std::vector<CellDigit> eliminations;
};

}  // namespace cw::logic

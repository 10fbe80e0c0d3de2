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
  // Singles: the cell and its unit (none for a naked single). Locked candidates: the unit the
  // digit is confined in, then the unit it leaves. Subsets: the unit.
  std::vector<int> cells;
  std::vector<int> units;
  std::vector<int> digits;
  //
  // Finned fish: fins holds the fin cells (also in cells).
  // XY- and XYZ-Wing: cells are the pivot and the two wings; digits the removed digit z, then the
  //   wings' other digits (the pivot holds those two, and z too in an XYZ-Wing).
  // W-Wing: cells are the two bivalue cells' first, the strong link's ends, the second; digits
  //   the removed digit, then the linked one; units the strong link's unit.
  // Simple colouring: cells holds one colour, otherColour the other; in a colour wrap cells is
  //   the colour that is false.
  // Skyscraper, 2-String Kite, X- and XY-Chain: chain holds the candidates in chain order,
  //   linked strong, weak, strong, ... from the first; one of its ends holds digits[0].
  // Forcing chain: chain holds the assumptions tried (one, when it led to a contradiction), cells
  //   the cell whose candidates were tried or units the unit whose places were.
  std::vector<int> fins;
  std::vector<int> otherColour;
  std::vector<CellDigit> chain;
  std::vector<CellDigit> placements;
  std::vector<CellDigit> eliminations;
};

}  // namespace cw::logic

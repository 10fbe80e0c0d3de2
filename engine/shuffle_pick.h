// The first of a set of cells in the order one ShuffleList of all cells would give, found with
// as little of the shuffle as the number of cells allows (internal to the engine).
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"
#include "engine/random_source.h"

namespace cw::detail {

// One bit per cell index, 64 cells a word.
using CellBits = std::array<uint64_t, kMaxCells / 64>;

// Shuffles the cell indices 0..cells-1 as ShuffleList shuffles a list holding them in ascending
// order, and returns the earliest of the `count` cells in `chosen` (count >= 1, cells 81 or
// 256). random advances by exactly the cells draws of that shuffle.
int FirstShuffled(RandomSource& random, int cells, const CellBits& chosen, int count);

}  // namespace cw::detail

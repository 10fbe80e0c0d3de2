// Precomputed unit membership of the cells of a 9x9 or 16x16 grid (internal to the engine).
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"

namespace cw::detail {

inline constexpr int kMaxPeers = 3 * (kMaxGridSize - 1) - 2 * (4 - 1);  // 39 in a 16x16 grid

struct Geometry {
  int n = 0;
  int b = 0;
  int peerCount = 0;  // 20 or 39
  std::array<uint8_t, kMaxCells> row{}, col{}, box{};
  std::array<std::array<uint8_t, kMaxPeers>, kMaxCells> peers{};  // row, column, box; no repeats
};

// The geometry for grid size 9 or 16.
const Geometry& GeometryFor(int n);

}  // namespace cw::detail

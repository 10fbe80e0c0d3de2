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

// Bits set in a 16-bit mask, by table: portable builds may lack a popcount instruction.
struct PopCountTable {
  std::array<uint8_t, 256> bits{};
  constexpr PopCountTable() {
    for (int i = 1; i < 256; ++i) bits[i] = static_cast<uint8_t>(bits[i >> 1] + (i & 1));
  }
  int operator()(unsigned mask) const { return bits[mask & 255] + bits[(mask >> 8) & 255]; }
};
inline constexpr PopCountTable kPopCount;

// The geometry for grid size 9 or 16.
const Geometry& GeometryFor(int n);

}  // namespace cw::detail

// Precomputed unit membership of the cells of a 9x9 or 16x16 grid (internal to the engine).
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"

namespace cw::detail {

struct Geometry {
  int n = 0;
  int b = 0;
  std::array<uint8_t, kMaxCells> row{}, col{}, box{};
};

// The geometry for grid size 9 or 16.
const Geometry& GeometryFor(int n);

}  // namespace cw::detail

// Grids in failure messages as their string form rather than as bytes.
#pragma once

#include <ostream>

#include "engine/grid.h"

namespace cw {
inline void PrintTo(const Grid& grid, std::ostream* os) {
  *os << GridToString(grid, grid.Size() == 16 ? kSuper : kClassic);
}
}  // namespace cw

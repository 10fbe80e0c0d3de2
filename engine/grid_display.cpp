#include "engine/engine.h"

namespace cw {

void Engine::ShowGrid(const Grid& grid, bool showVal, bool colourCell, bool plainBackground,
                      bool showDiff) {
  const int n = grid.Size();
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      host_.ShowCell(x, y, grid(x, y), grid(x, y) > 0 && !plainBackground, showVal, colourCell,
                     showDiff);
}

}  // namespace cw

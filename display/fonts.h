// The faces the board is designed for. Where "Tahoma" is not installed, a metric-compatible copy
// is loaded from the system's Windows-compatible fonts, or else a condensed face stands in, so
// that Super pencil marks stay apart and inside their cells.
#pragma once

namespace cw {

// Call once, after the application object exists and before any window is built.
void LoadBoardFonts();

}  // namespace cw

// One pointer move over the Super board in the window: the digit that follows the pointer is
// placed and the board repaints under it.
#pragma once

namespace cw {
class MainWindow;
}

namespace cw::bench {

// Registers the benchmark; window must be loaded and outlive the run.
void RegisterPointerMoveBenchmark(MainWindow& window);

}  // namespace cw::bench

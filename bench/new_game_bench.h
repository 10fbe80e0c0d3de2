// New Game in the main window against the engine alone, for the same game numbers at level
// "Devious": the work the window adds to making a game.
#pragma once

#include <iosfwd>

namespace cw {
class MainWindow;
}

namespace cw::bench {

// New Game n in window, made on the worker while the window's event loop runs, until the game
// is on the board.
void MakeInWindow(MainWindow& window, int n);
// One turn of an event loop over what is pending (a repaint), as the program's own loop takes
// between two inputs of the player.
void RunPendingEvents();
// One benchmark per puzzle type, run in window (which must be loaded and outlive the run).
void RegisterNewGameBenchmarks(MainWindow& window);
// One line per benchmark run: the median time in the window over the median of the engine, and
// the median over the games of each game's own ratio.
void PrintNewGameRatios(std::ostream& out);

}  // namespace cw::bench

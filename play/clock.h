// The game's clock as std::chrono values: moments on a steady clock (a change of the computer's
// date or time does not move a game's time) and times played, to the millisecond. The window
// reads the moments (see flow/clock_source.h) and passes them in; the rules never read a clock.
#pragma once

#include <chrono>

namespace cw {

using GameClockBase = std::chrono::steady_clock;
using PlayedTime = std::chrono::milliseconds;
using ClockTime = std::chrono::time_point<GameClockBase, PlayedTime>;

// A time played as the whole seconds the clock shows (halves to even). The clock stops at the
// largest count a saved game can hold rather than wrapping, and never shows less than 0.
int ClockSeconds(PlayedTime played);

}  // namespace cw

// Where the window reads the time: the steady clock, or the clock a test puts in its place.
#pragma once

#include <functional>

#include "play/clock.h"

namespace cw {

ClockTime Now();
// Replaces the clock Now reads; an empty function restores the steady clock. For tests.
void SetClockSource(std::function<ClockTime()> source);

}  // namespace cw

// What a thread doing work nobody waits for asks of the system: to run only when nothing else
// wants the processor, and how much processor time it has used so far.
#pragma once

#include <chrono>

namespace cw {

// Lowers the calling thread to the idle priority (best effort: where the system refuses, the
// thread keeps its priority).
void LowerThisThreadPriority();

// The processor time the calling thread has used since it started.
std::chrono::nanoseconds ThisThreadCpuTime();

}  // namespace cw

// The ways a batch of draws can be computed (internal to the engine). RandomSource::DrawBelow
// uses the fastest one the processor runs; all of them give the values of Below.
#pragma once

#include <cstdint>

namespace cw::detail {

enum class DrawKernel { kPortable, kAvx2, kAvx512 };

// Whether this build and processor can run kernel.
bool CanRun(DrawKernel kernel);

// Writes Below(n) of the count draws that follow state into out[0..count-1] (n at most 256).
void DrawBatch(DrawKernel kernel, uint64_t state, uint32_t n, int count, uint8_t* out);

}  // namespace cw::detail

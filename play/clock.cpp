#include "play/clock.h"

#include <algorithm>
#include <limits>

namespace cw {

int ClockSeconds(PlayedTime played) {
  constexpr std::chrono::seconds::rep kLargest = std::numeric_limits<int>::max();
  const auto seconds = std::chrono::round<std::chrono::seconds>(played).count();
  return static_cast<int>(std::clamp<std::chrono::seconds::rep>(seconds, 0, kLargest));
}

}  // namespace cw

#include "flow/clock_source.h"

namespace cw {
namespace {

std::function<ClockTime()>& Source() {
  static std::function<ClockTime()> source;
  return source;
}

}  // namespace

ClockTime Now() {
  if (Source()) return Source()();
  return std::chrono::time_point_cast<PlayedTime>(GameClockBase::now());
}

void SetClockSource(std::function<ClockTime()> source) {
  Source() = std::move(source);
}

}  // namespace cw

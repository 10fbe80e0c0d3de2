// A line on a terminal that says how much of a long run is done, redrawn in place.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

namespace cw {

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;

  // Draws nothing unless enabled (err is a terminal), and nothing before delay has passed, so
  // short runs stay quiet. total 0 means the total is not known.
  ProgressLine(std::ostream& err, bool enabled, std::string noun, long total,
               Clock::duration delay = std::chrono::seconds(1));

  // Redraws the line with the count done, at most a few times a second.
  void Show(long done);
  // Removes the line, so that other text can be written.
  void Clear();

 private:
  std::ostream& err_;
  const bool enabled_;
  const std::string noun_;
  const long total_;
  const Clock::time_point showFrom_;
  Clock::time_point nextDraw_;
  size_t drawnWidth_ = 0;
};

}  // namespace cw

#include "tools/progress_line.h"

#include <ostream>
#include <utility>

namespace cw {
namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

}  // namespace

ProgressLine::ProgressLine(std::ostream& err, bool enabled, std::string noun, long total,
                           Clock::duration delay)
    : err_(err),
      enabled_(enabled),
      noun_(std::move(noun)),
      total_(total),
      showFrom_(Clock::now() + delay),
      nextDraw_(showFrom_) {}

void ProgressLine::Show(long done) {
  if (!enabled_) return;
  const auto now = Clock::now();
  if (now < nextDraw_) return;
  nextDraw_ = now + kRedrawEvery;
  std::string text = "cellwright-cli: " + std::to_string(done);
  if (total_ > 0) text += " of " + std::to_string(total_);
  text += " " + noun_ + " done";
  Clear();
  err_ << text << std::flush;
  drawnWidth_ = text.size();
}

void ProgressLine::Clear() {
  if (drawnWidth_ == 0) return;
  err_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
  drawnWidth_ = 0;
}

}  // namespace cw

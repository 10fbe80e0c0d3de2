#include "flow/background_task.h"

namespace cw {

void BackgroundTask::Start(Work work) {
  Stop();
  const unsigned ticket = ++ticket_;
  running_ = true;
  thread_ = std::jthread([this, ticket, work = std::move(work)](const std::stop_token& token) {
    Finish finish = work([&token] { return token.stop_requested(); });
    if (token.stop_requested()) return;
    // Posted to this object: a call still queued when it is destroyed is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this, ticket, finish = std::move(finish)] {
          if (ticket != ticket_) return;
          running_ = false;
          finish();
        },
        Qt::QueuedConnection);
  });
}

void BackgroundTask::Stop() {
  ++ticket_;
  running_ = false;
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

}  // namespace cw

#include "flow/background_task.h"

#include <utility>

namespace cw {

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent) {
  connect(this, &BackgroundTask::WorkEnded, this, &BackgroundTask::Ended, Qt::QueuedConnection);
}

void BackgroundTask::Start(Work work) {
  Stop();
  const unsigned ticket = ++ticket_;
  running_ = true;
  thread_ = std::jthread([this, ticket, work = std::move(work)](const std::stop_token& token) {
    finish_ = work([&token] { return token.stop_requested(); });
    if (token.stop_requested()) return;
    endedTicket_.store(ticket, std::memory_order_release);
    // Queued to this object: a notice still queued when it is destroyed is dropped with it.
    emit WorkEnded(QPrivateSignal());
  });
}

void BackgroundTask::Ended() {
  // A stopped computation's notice can arrive after a later one started.
  if (!running_ || endedTicket_.load(std::memory_order_acquire) != ticket_) return;
  thread_.join();
  running_ = false;
  std::exchange(finish_, {})();
}

void BackgroundTask::Stop() {
  ++ticket_;
  running_ = false;
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

}  // namespace cw

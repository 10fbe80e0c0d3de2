// One computation at a time off the window's thread: the work runs on a std::jthread and polls
// its stop function; what it returns runs on the window's thread by a queued call. Starting
// another computation, Stop, or the task's end stops the one running, and its result is dropped.
#pragma once

#include <QObject>
#include <functional>
#include <thread>

namespace cw {

class BackgroundTask : public QObject {
  Q_OBJECT

 public:
  // What to do on the window's thread with a computation's result.
  using Finish = std::function<void()>;
  using Work = std::function<Finish(const std::function<bool()>& stop)>;

  explicit BackgroundTask(QObject* parent = nullptr) : QObject(parent) {}
  ~BackgroundTask() override { Stop(); }

  void Start(Work work);
  // Waits for the computation running, if any, to see its stop.
  void Stop();
  bool Running() const { return running_; }

 private:
  std::jthread thread_;
  unsigned ticket_ = 0;  // the computation whose result is still wanted
  bool running_ = false;
};

}  // namespace cw

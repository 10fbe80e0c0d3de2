// One computation at a time off the window's thread: the work runs on a std::jthread and polls
// its stop function; what it returns runs on the window's thread by a queued call. Starting
// another computation, Stop, or the task's end stops the one running, and its result is dropped.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

namespace cw {

class BackgroundTask : public QObject {
  Q_OBJECT

 public:
  // What to do on the window's thread with a computation's result.
  using Finish = std::function<void()>;
  using Work = std::function<Finish(const std::function<bool()>& stop)>;

  explicit BackgroundTask(QObject* parent = nullptr);
  ~BackgroundTask() override { Stop(); }

  void Start(Work work);
  // Waits for the computation running, if any, to see its stop.
  void Stop();
  bool Running() const { return running_; }

 signals:
  // From the thread, queued to the window's thread: computation endedTicket_ is over.
  void WorkEnded(QPrivateSignal);

 private:
  void Ended();

  std::jthread thread_;
  unsigned ticket_ = 0;  // the computation whose result is still wanted
  // The last computation whose thread ended, and what it left to do: read after joining it. The
  // notice itself carries nothing the thread wrote.
  std::atomic<unsigned> endedTicket_{0};
  Finish finish_;
  bool running_ = false;
};

}  // namespace cw

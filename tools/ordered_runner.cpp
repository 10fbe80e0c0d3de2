#include "tools/ordered_runner.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

namespace cw {
namespace {

// How far the items handed out may run ahead of the one the output waits for, per thread.
constexpr long kAheadPerJob = 64;
// How often the writer wakes to redraw the progress line while nothing is ready.
constexpr auto kProgressTick = std::chrono::milliseconds(200);

ItemOutput RunItem(const Item& item) {
  try {
    return item();
  } catch (const std::exception& e) {
    return {"", std::string("cellwright-cli: ") + e.what() + "\n", true};
  }
}

class Runner {
 public:
  Runner(int jobs, const std::function<std::optional<Item>()>& next)
      : next_(next), window_(kAheadPerJob * jobs), live_(jobs) {}

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      room_.wait(lock, [&] { return stop_ || exhausted_ || handedOut_ - written_ < window_; });
      if (stop_ || exhausted_) break;
      std::optional<Item> item = next_();
      if (!item) {
        exhausted_ = true;
        room_.notify_all();
        break;
      }
      const long index = handedOut_++;
      lock.unlock();
      ItemOutput output = RunItem(*item);
      lock.lock();
      done_.emplace(index, std::move(output));
      ++finished_;
      if (index == written_) ready_.notify_one();
    }
    --live_;
    ready_.notify_one();
  }

  RunOutcome Write(std::ostream& out, std::ostream& err, ProgressLine& progress) {
    RunOutcome outcome;
    std::unique_lock lock(mutex_);
    for (;;) {
      ready_.wait_for(lock, kProgressTick,
                      [&] { return done_.count(written_) != 0 || live_ == 0; });
      while (done_.count(written_) != 0) {
        const ItemOutput output = std::move(done_.extract(written_).mapped());
        ++written_;
        room_.notify_all();
        lock.unlock();
        progress.Clear();
        err << output.err << std::flush;
        out << output.out << std::flush;
        outcome.failed = outcome.failed || output.failed;
        lock.lock();
        if (!out) {
          outcome.writeFailed = true;
          stop_ = true;
          room_.notify_all();
          break;
        }
      }
      if (outcome.writeFailed || (live_ == 0 && done_.empty())) break;
      progress.Show(finished_);
    }
    progress.Clear();
    return outcome;
  }

 private:
  const std::function<std::optional<Item>()>& next_;
  const long window_;
  std::mutex mutex_;
  std::condition_variable ready_;  // the next item to write is done, or a thread ended
  std::condition_variable room_;   // the output moved on, so more items may be handed out
  std::map<long, ItemOutput> done_;
  long handedOut_ = 0;
  long written_ = 0;
  long finished_ = 0;
  int live_;
  bool exhausted_ = false;
  bool stop_ = false;
};

}  // namespace

RunOutcome RunInOrder(int jobs, const std::function<std::optional<Item>()>& next, std::ostream& out,
                      std::ostream& err, ProgressLine& progress) {
  Runner runner(jobs, next);
  std::vector<std::thread> threads;
  threads.reserve(static_cast<size_t>(jobs));
  for (int j = 0; j < jobs; ++j) threads.emplace_back([&runner] { runner.Work(); });
  const RunOutcome outcome = runner.Write(out, err, progress);
  for (auto& thread : threads) thread.join();
  return outcome;
}

}  // namespace cw

// The runner behind --jobs: output in the order items were handed out, a slow item holding up
// only the output after it, and a failed write ending the run.
#include "tools/ordered_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <system_error>

namespace cw {
namespace {

// Hands out items 0..count-1; item k prints "k\n".
class Items {
 public:
  explicit Items(int count) : count_(count) {}

  std::function<std::optional<Item>()> Next(const std::function<void(int)>& before) {
    return [this, before]() -> std::optional<Item> {
      if (handedOut_ == count_) return std::nullopt;
      const int k = handedOut_++;
      return [k, before] {
        before(k);
        return ItemOutput{std::to_string(k) + "\n", "", false};
      };
    };
  }
  int HandedOut() const { return handedOut_; }

 private:
  const int count_;
  int handedOut_ = 0;
};

std::string Numbers(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += std::to_string(k) + "\n";
  return text;
}

TEST(OrderedRunner, ASlowItemLetsTheOthersRunAndIsStillWrittenFirst) {
  constexpr int kCount = 6;
  std::mutex mutex;
  std::condition_variable othersDone;
  int others = 0;
  bool sawOthersFinish = false;
  Items items(kCount);
  const auto before = [&](int k) {
    std::unique_lock lock(mutex);
    if (k != 0) {
      ++others;
      othersDone.notify_all();
      return;
    }
    // The bound only keeps a broken runner from hanging the test.
    sawOthersFinish =
        othersDone.wait_for(lock, std::chrono::seconds(30), [&] { return others == kCount - 1; });
  };
  std::ostringstream out, err;
  ProgressLine progress(err, false, "items", kCount);
  const RunOutcome outcome = RunInOrder(2, items.Next(before), out, err, progress);
  EXPECT_TRUE(sawOthersFinish);
  EXPECT_EQ(out.str(), Numbers(kCount));
  EXPECT_FALSE(outcome.failed);
  EXPECT_FALSE(outcome.writeFailed);
}

// Accepts a few characters, then fails like a closed pipe.
class FailingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return ++written_ > 8 ? traits_type::eof() : c; }

 private:
  int written_ = 0;
};

TEST(OrderedRunner, AFailedWriteStopsHandingOutItems) {
  constexpr int kCount = 100000;
  Items items(kCount);
  FailingBuffer buffer;
  std::ostream out(&buffer);
  std::ostringstream err;
  ProgressLine progress(err, false, "items", kCount);
  const RunOutcome outcome = RunInOrder(2, items.Next([](int) {}), out, err, progress);
  EXPECT_TRUE(outcome.writeFailed);
  EXPECT_LT(items.HandedOut(), kCount);
}

class OrderedRunnerThreads : public testing::TestWithParam<int> {};

// The system gives only GetParam() threads: the run says so and does all the work on those.
TEST_P(OrderedRunnerThreads, FewerThatStartDoAllTheWork) {
  constexpr int kCount = 500;
  const int given = GetParam();
  int started = 0;
  const ThreadStart start = [&](std::function<void()> work) {
    if (started == given) {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    ++started;
    return StartThread(std::move(work));
  };
  Items items(kCount);
  std::ostringstream out, err;
  ProgressLine progress(err, false, "items", kCount);
  const RunOutcome outcome = RunInOrder(8, items.Next([](int) {}), out, err, progress, start);
  EXPECT_EQ(out.str(), Numbers(kCount));
  EXPECT_FALSE(outcome.failed);
  EXPECT_NE(err.str().find("only " + std::to_string(given) + " of 8 jobs could start"),
            std::string::npos)
      << err.str();
}

INSTANTIATE_TEST_SUITE_P(Started, OrderedRunnerThreads, testing::Values(0, 3),
                         [](const auto& test) { return "Only" + std::to_string(test.param); });

}  // namespace
}  // namespace cw

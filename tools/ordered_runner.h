// Runs the items of a bulk command on several threads and writes their output in the order the
// items were handed out, each as soon as it and every item before it are done.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <thread>

#include "tools/progress_line.h"

namespace cw {

// What one item prints: out goes to standard output, err (whole lines) to standard error.
struct ItemOutput {
  std::string out;
  std::string err;
  bool failed = false;  // the exit status must say that something went wrong
};
using Item = std::function<ItemOutput()>;

struct RunOutcome {
  bool failed = false;       // some item written failed
  bool writeFailed = false;  // out could not be written; the remaining items were not run
  bool readerGone = false;   // ... because its reader closed the pipe: not worth a message
};

// Starts a thread that runs work; throws std::system_error when the system gives no more.
using ThreadStart = std::function<std::thread(std::function<void()>)>;
std::thread StartThread(std::function<void()> work);

// Takes items from next() until it returns nullopt (next is called by one thread at a time, in
// the order of the output) and runs them on `jobs` threads. Items run ahead of the output by
// a bounded window, so memory stays small however long the input. When fewer threads start,
// err says so and the items run on those (on the calling thread when none starts).
RunOutcome RunInOrder(int jobs, const std::function<std::optional<Item>()>& next, std::ostream& out,
                      std::ostream& err, ProgressLine& progress,
                      const ThreadStart& start = StartThread);

// The exit code of a command after its run; says on err why the output could not be written,
// unless its reader closed it.
int RunExitCode(const RunOutcome& outcome, std::ostream& err);

}  // namespace cw

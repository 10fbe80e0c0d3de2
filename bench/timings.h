// Per-item times of a benchmark run: their distribution, shown as benchmark counters and kept for
// the summary printed after all runs.
#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace cw::bench {

struct Distribution {
  double mean = 0;
  double median = 0;
  double p95 = 0;
  double max = 0;
};

// CPU time of the calling thread in seconds. Items are timed in CPU time so that other work on a
// shared machine does not inflate them.
double ThreadCpuSeconds();
// CPU time of the whole process in seconds, for work that may hand part of itself to other threads
// of the process (a window's painting may).
double ProcessCpuSeconds();

// Times in seconds; the 95th percentile is the nearest-rank one.
Distribution Summarise(std::vector<double> seconds);

// Keeps one summary row (see Record) without touching any benchmark counters, and returns the
// distribution in seconds.
Distribution Keep(const std::string& label, const std::vector<double>& seconds, double unit);

// Sets the mean, median, p95 and max counters (microseconds) of state and keeps one summary row:
// label (no spaces), then the item count and the four figures in the given unit (1e3 for ms, 1e6
// for us).
void Record(benchmark::State& state, const std::string& label, const std::vector<double>& seconds,
            double unit);

// Runs one item per benchmark iteration: prepare() untimed, then work() timed in CPU time. Records
// the item times under label (see Record).
template <typename Prepare, typename Work>
void TimeEachItem(benchmark::State& state, const std::string& label, double unit, Prepare prepare,
                  Work work) {
  std::vector<double> seconds;
  for (auto _ : state) {
    prepare();
    const double start = ThreadCpuSeconds();
    work();
    const double elapsed = ThreadCpuSeconds() - start;
    state.SetIterationTime(elapsed);
    seconds.push_back(elapsed);
  }
  Record(state, label, seconds, unit);
}

// Writes the kept rows as one table, each line starting with "summary" for scripts to pick up.
void PrintSummary(std::ostream& out);

}  // namespace cw::bench

#include "bench/timings.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <ostream>

namespace cw::bench {
namespace {

struct Row {
  std::string label;
  size_t count;
  Distribution figures;  // already in the row's unit
};

std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadCpuSeconds() {
  return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuSeconds() {
  return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

Distribution Summarise(std::vector<double> seconds) {
  Distribution d;
  if (seconds.empty()) return d;
  std::sort(seconds.begin(), seconds.end());
  const size_t n = seconds.size();
  d.mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(n);
  d.median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
  const auto rank = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(n)));
  d.p95 = seconds[std::max<size_t>(rank, 1) - 1];
  d.max = seconds.back();
  return d;
}

Distribution Keep(const std::string& label, const std::vector<double>& seconds, double unit) {
  const Distribution d = Summarise(seconds);
  Rows().push_back(
      {label, seconds.size(), {d.mean * unit, d.median * unit, d.p95 * unit, d.max * unit}});
  return d;
}

void Record(benchmark::State& state, const std::string& label, const std::vector<double>& seconds,
            double unit) {
  const Distribution d = Keep(label, seconds, unit);
  state.counters["mean_us"] = d.mean * 1e6;
  state.counters["median_us"] = d.median * 1e6;
  state.counters["p95_us"] = d.p95 * 1e6;
  state.counters["max_us"] = d.max * 1e6;
}

void PrintSummary(std::ostream& out) {
  char line[160];
  std::snprintf(line, sizeof line, "\nsummary  %-28s %6s %10s %10s %10s %10s\n", "what", "count",
                "mean", "median", "p95", "max");
  out << line;
  for (const auto& row : Rows()) {
    std::snprintf(line, sizeof line, "summary  %-28s %6zu %10.3f %10.3f %10.3f %10.3f\n",
                  row.label.c_str(), row.count, row.figures.mean, row.figures.median,
                  row.figures.p95, row.figures.max);
    out << line;
  }
}

}  // namespace cw::bench

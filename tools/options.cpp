#include "tools/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "tools/usage_error.h"

namespace cw {
namespace {

// More threads than this only add memory; it also bounds a mistyped value.
constexpr int kMaxJobs = 1024;

bool LooksLikeOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            const std::vector<std::string>& known, const std::string& command) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    if (!LooksLikeOption(name)) {
      line.operands.push_back(name);
      continue;
    }
    std::string value;
    const auto eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      throw UsageError("unknown option '" + name + "' for " + command);
    }
    if (eq == std::string::npos) {
      if (i + 1 == args.size() || LooksLikeOption(args[i + 1])) {
        throw UsageError(name + " needs a value");
      }
      value = args[++i];
    }
    if (!line.options.emplace(name, value).second) throw UsageError(name + " is given twice");
  }
  return line;
}

int ParseInt(const std::string& option, const std::string& text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < min || value > max) {
    throw UsageError(option + " takes a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not '" + text + "'");
  }
  return value;
}

double ParseSeconds(const std::string& option, const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0) {
    throw UsageError(option + " takes a number of seconds above 0, not '" + text + "'");
  }
  return value;
}

int JobsOption(const CommandLine& line) {
  if (const auto it = line.options.find("--jobs"); it != line.options.end()) {
    return ParseInt("--jobs", it->second, 1, kMaxJobs);
  }
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxJobs);
}

}  // namespace cw

#include "tools/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <thread>

#include "tools/option_number.h"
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
                            const std::vector<std::string>& known, const std::string& command,
                            const std::vector<std::string>& flags) {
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
    const bool flag = std::find(flags.begin(), flags.end(), name) != flags.end();
    if (!flag && std::find(known.begin(), known.end(), name) == known.end()) {
      throw UsageError("unknown option '" + name + "' for " + command);
    }
    if (flag && eq != std::string::npos) throw UsageError(name + " takes no value");
    if (!flag && eq == std::string::npos) {
      if (i + 1 == args.size() || LooksLikeOption(args[i + 1])) {
        throw UsageError(name + " needs a value");
      }
      value = args[++i];
    }
    if (!line.options.emplace(name, value).second) throw UsageError(name + " is given twice");
  }
  return line;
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

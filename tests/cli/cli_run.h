// Runs cellwright-cli in-process through RunCli, as the tool's tests drive it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tools/cli.h"

namespace cw {

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

inline CliRun RunTool(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "cellwright-cli");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
  return {code, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace cw

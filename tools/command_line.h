// Reading a command's options: "--name value" or "--name=value", and the operands around them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace cw {

struct CommandLine {
  std::map<std::string, std::string> options;  // by name, "--level" -> "4"
  std::vector<std::string> operands;           // everything that is not an option ("-" too)
};

// Splits args by the option names command knows. An option's value is never another option:
// "--level --number 5" says --level needs a value. flags are options without a value ("--rate"),
// recorded with the value "". Throws UsageError.
CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            const std::vector<std::string>& known, const std::string& command,
                            const std::vector<std::string>& flags = {});

// A number of seconds above 0 (fractions allowed); otherwise throws UsageError.
double ParseSeconds(const std::string& option, const std::string& text);

// --jobs: its value, or every core of the machine when it is not given.
int JobsOption(const CommandLine& line);

}  // namespace cw

// A wrong command line: the message says what is wrong, the tool answers with exit code 2.
#pragma once

#include <stdexcept>
#include <string>

namespace cw {

class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace cw

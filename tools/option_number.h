// Whole-number option values, shared by the commands of cellwright-cli.
#pragma once

#include <string>

namespace cw {

// The value of option as a whole number from min to max. Throws UsageError naming the option,
// the range and the text otherwise.
int ParseInt(const std::string& option, const std::string& text, int min, int max);

}  // namespace cw

// Names of parameterised test cases: a readable description with every character that
// GoogleTest does not take in a name turned into '_'.
#pragma once

#include <cctype>
#include <string>

namespace cw::test {

inline std::string CaseName(std::string text) {
  for (char& ch : text) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return text;
}

}  // namespace cw::test

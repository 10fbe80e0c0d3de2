#include "engine/translatable.h"

#include <atomic>
#include <vector>

namespace cw {
namespace {

std::atomic<TextTranslator> installed{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator translator) {
  installed.store(translator);
}

std::string Translate(const char* context, const char* text) {
  const TextTranslator translator = installed.load();
  return translator ? translator(context, text) : std::string(text);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> parts(args);
  const auto digit = [&](size_t i) {
    return i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9' ? pattern[i] - '0' : -1;
  };
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const int first = pattern[i] == '%' ? digit(i + 1) : -1;
    const int second = first > 0 ? digit(i + 2) : -1;
    // %10 and above when there are that many arguments, else the one-digit number.
    if (second >= 0 && static_cast<size_t>(first * 10 + second) <= parts.size()) {
      text += parts[static_cast<size_t>(first * 10 + second - 1)];
      i += 2;
    } else if (first > 0 && static_cast<size_t>(first) <= parts.size()) {
      text += parts[static_cast<size_t>(first - 1)];
      i += 1;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace cw

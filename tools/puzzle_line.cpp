#include "tools/puzzle_line.h"

#include <cstdio>
#include <vector>

namespace cw {
namespace {

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Character {
  std::string_view bytes;
  char32_t code;  // kNotUtf8 for a byte that starts no valid UTF-8 sequence
};

// The UTF-8 sequence at the start of text; a byte that is not part of one stands alone.
Character NextCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  int length = 0;
  char32_t code = 0;
  char32_t least = 0;  // the smallest code the length may carry, to reject overlong forms
  if (lead < 0x80) return {text.substr(0, 1), lead};
  if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, least = 0x80;
  if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, least = 0x800;
  if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, least = 0x10000;
  if (length == 0 || text.size() < static_cast<size_t>(length))
    return {text.substr(0, 1), kNotUtf8};
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
    if ((next & 0xC0) != 0x80) return {text.substr(0, 1), kNotUtf8};
    code = code << 6 | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return {text.substr(0, 1), kNotUtf8};
  return {text.substr(0, static_cast<size_t>(length)), code};
}

std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  while (!text.empty()) {
    characters.push_back(NextCharacter(text));
    text.remove_prefix(characters.back().bytes.size());
  }
  return characters;
}

// Characters a terminal shows as nothing, or that move the cursor.
bool IsInvisible(char32_t code) {
  return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F) ||
         (code >= 0x200B && code <= 0x200F) || code == 0x2028 || code == 0x2029 || code == 0xFEFF;
}

// The character as a terminal can show it: control characters, invisible Unicode characters
// and bytes that are not UTF-8 are written as \xNN or \u{NNNN}.
std::string Shown(const Character& c) {
  char buffer[16];
  if (c.code == kNotUtf8) {
    std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(c.bytes[0]));
  } else if (c.code < 0x80 && IsInvisible(c.code)) {
    std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c.code));
  } else if (IsInvisible(c.code)) {
    std::snprintf(buffer, sizeof buffer, "\\u{%04X}", static_cast<unsigned>(c.code));
  } else if (c.code == '\\') {
    return "\\\\";
  } else {
    return std::string(c.bytes);
  }
  return buffer;
}

bool IsSymbol(char32_t code, PuzzleType gameType) {
  if (code == '.' || (code >= '0' && code <= '9')) return true;
  return gameType == kSuper && ((code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f'));
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  return text;
}

bool ReadPuzzleLine(std::string_view text, Grid& puzzle, PuzzleType& gameType, std::string& error) {
  const std::vector<Character> characters = Characters(text);
  const size_t count = characters.size();
  if (count != 81 && count != 256) {
    error =
        "a puzzle has 81 symbols (Classic) or 256 (Super), this line has " + std::to_string(count);
    return false;
  }
  gameType = count == 81 ? kClassic : kSuper;
  for (size_t i = 0; i < count; ++i) {
    if (IsSymbol(characters[i].code, gameType)) continue;
    error = "unexpected symbol '" + Shown(characters[i]) + "' at position " + std::to_string(i + 1);
    return false;
  }
  return GridFromString(text, gameType, puzzle, error);
}

}  // namespace cw

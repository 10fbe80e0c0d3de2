// Texts a person reads that are written below the window's layers, where Qt is not available.
// They stay English here; the translation tools find them by CW_TRANSLATABLE and Translate, and
// the game installs a translator at start-up so that they reach the player in the player's
// language. Without a translator (the command-line tool) they stay English.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a literal in a table for the translation tools; the text itself is left as it is and is
// translated where it is shown, with the same context.
#define CW_TRANSLATABLE(context, text) text

namespace cw {

using TextTranslator = std::string (*)(const char* context, const char* text);

// Set once at start-up, before any worker thread runs; nullptr goes back to English.
void SetTextTranslator(TextTranslator translator);

// text in the installed translator's language (UTF-8), or text itself.
std::string Translate(const char* context, const char* text);

// pattern with %1, %2... replaced by args in order, in one pass: an argument holding "%2" stays
// as it is. A number without an argument is left in place.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace cw

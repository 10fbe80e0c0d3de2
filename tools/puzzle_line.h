// Reading one line of a puzzle file, with messages a person can act on.
#pragma once

#include <string>
#include <string_view>

#include "engine/grid.h"

namespace cw {

// Reads a trimmed puzzle line: 81 symbols for Classic, 256 for Super. On failure returns false
// and says why in error, counting characters (not bytes) and showing unprintable ones escaped.
bool ReadPuzzleLine(std::string_view text, Grid& puzzle, PuzzleType& gameType, std::string& error);

// text without a UTF-8 byte-order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace cw

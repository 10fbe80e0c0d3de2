// Reading input one line at a time without trusting its length: a line that cannot be a
// puzzle line is refused after a bounded number of bytes, however long it is (/dev/zero).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace cw {

// The most bytes a line may hold without its end: far more than the 256 symbols of the
// longest puzzle line with blanks around them.
inline constexpr size_t kLongestLine = 1024;

enum class LineRead {
  kLine,     // line holds the next line, without its end
  kTooLong,  // the line runs past kLongestLine bytes; the rest of it is left unread
  kEnd,      // no more input, or it could not be read
};

LineRead ReadBoundedLine(std::istream& in, std::string& line);

}  // namespace cw

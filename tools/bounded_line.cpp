#include "tools/bounded_line.h"

#include <array>
#include <istream>

namespace cw {

LineRead ReadBoundedLine(std::istream& in, std::string& line) {
  // One byte more than a line may hold: getline stores at most size - 1 and fails when the
  // line goes on past them.
  std::array<char, kLongestLine + 1> buffer;
  in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  const auto taken = static_cast<size_t>(in.gcount());
  if (in.fail() && !in.eof() && !in.bad() && taken == kLongestLine) return LineRead::kTooLong;
  if (taken == 0 && (in.eof() || in.fail())) return LineRead::kEnd;
  // gcount counts the line end when getline took one; the bytes may hold NULs.
  const bool ended = !in.eof();
  line.assign(buffer.data(), taken - (ended ? 1 : 0));
  in.clear(in.rdstate() & std::ios::badbit);
  return LineRead::kLine;
}

}  // namespace cw

// The solve command: counts the solutions of puzzles read one a line.
#pragma once

#include <iosfwd>
#include <string>

namespace cw {

// Answers every puzzle line of in with "<count> <first solution or ->" on out. Empty lines and
// lines starting with '#' are skipped; a malformed line is reported on err as
// "<source>, line <n>: ..." and the rest are still answered. Returns the exit code.
int RunSolve(std::istream& in, const std::string& source, std::ostream& out, std::ostream& err);

}  // namespace cw

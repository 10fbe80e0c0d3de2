// The solve command: counts the solutions of puzzles read one a line.
#pragma once

#include <iosfwd>
#include <string>

namespace cw {

struct SolveOptions {
  int jobs = 1;
  double timeLimit = 0;   // seconds per puzzle; 0, or more than a year, for none
  bool progress = false;  // standard error is a terminal that can show a progress line
};

// Answers every puzzle line of in with "<count> <first solution or ->" on out, in input order;
// "? -" when the time limit ran out first. Empty lines and lines starting with '#' are
// skipped; a malformed line is reported on err as "<source>, line <n>: ..." and the rest are
// still answered. A line too long to be a puzzle line ends the input (see bounded_line.h).
// Returns the exit code.
int RunSolve(std::istream& in, const std::string& source, const SolveOptions& options,
             std::ostream& out, std::ostream& err);

}  // namespace cw

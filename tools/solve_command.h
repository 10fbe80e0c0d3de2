// The solve command's answer to a puzzle line: how many solutions it has, and the first.
#pragma once

#include "tools/ordered_runner.h"
#include "tools/puzzle_file_command.h"

namespace cw {

// "<count> <first solution or ->" (counted up to 2), or "? -" with a message when timeLimit
// seconds (0, or more than a year, for none) ran out first.
ItemOutput SolveLine(const PuzzleLine& line, double timeLimit);

}  // namespace cw

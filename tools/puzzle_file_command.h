// What the commands that answer puzzle lines (solve, rate, explain) share: reading the command
// line ("[--jobs J] [FILE]"), the puzzle lines of the file or standard input, and running the
// answers in order on several threads.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "tools/ordered_runner.h"

namespace cw {

// A well-formed puzzle line: its grid, its type, where it is and how many well-formed lines came
// before it.
struct PuzzleLine {
  Grid puzzle;
  PuzzleType gameType = kClassic;
  std::string source;  // the file name, or "standard input"
  int lineNumber = 0;
  int index = 0;
};

using PuzzleAnswer = std::function<ItemOutput(const PuzzleLine&)>;

// "cellwright-cli: <source>, line <n>: <what>\n".
std::string LineMessage(const std::string& source, int lineNumber, const std::string& what);

// Answers each puzzle line of FILE (standard input when it is -) with answer, in input order, on
// jobs threads. Empty lines and lines starting with '#' are skipped; a malformed line is
// reported on err and the rest still answered; a line too long to be a puzzle line ends the
// input (see bounded_line.h). Returns the exit code.
int AnswerPuzzleFile(const std::string& file, int jobs, const PuzzleAnswer& answer,
                     std::istream& in, std::ostream& out, std::ostream& err, bool progress);

// Runs `command` with its arguments: answers the puzzle lines of FILE (standard input when there
// is none) as AnswerPuzzleFile does. Returns the exit code; throws UsageError for a wrong
// command line.
int RunPuzzleFileCommand(const std::string& command, const std::vector<std::string>& args,
                         const PuzzleAnswer& answer, std::istream& in, std::ostream& out,
                         std::ostream& err, bool progress);

}  // namespace cw

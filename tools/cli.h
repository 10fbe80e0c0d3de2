// cellwright-cli: a headless front end to the puzzle engine, for making puzzles in bulk and for
// checking puzzles from a file or a pipe.
#pragma once

#include <iosfwd>

namespace cw {

// Exit codes of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a bad input line or a failure at run time
inline constexpr int kExitUsage = 2;    // the command line itself is wrong

// Runs the tool with its command line (argv[0] is the program name). Puzzles to solve come from
// the file named on the command line or from in; results go to out, messages to err.
// progress: err is a terminal, where long runs show how far they are.
int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err, bool progress = false);

}  // namespace cw

// The book command: a PDF of numbered puzzles and their solutions. The drawing needs Qt, so it
// is done by the program cellwright-book, which this command starts once the options are right.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cw {

// Checks the options that follow the command name (throws UsageError when they are wrong),
// then runs cellwright-book with them, from this program's folder or else the installed
// helper folder. Returns its exit code; messages go to err.
int RunBook(const std::vector<std::string>& args, std::ostream& err);

}  // namespace cw

// Runs the real cellwright-cli with its standard input, output and error all pipes, as a shell
// pipeline does, reading its output slowly through a small pipe.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace cw {

struct ProgramRun {
  int code = -1;    // the exit status, -1 when a signal ended the program
  int signal = 0;   // the signal that ended it
  std::string out;  // what was read of standard output
  std::string err;
};

// Feeds input to the program's standard input and reads its standard output until it ends,
// or until lines lines are read, when the output pipe is closed as `| head -n lines` does.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input,
                      size_t lines = std::numeric_limits<size_t>::max());

}  // namespace cw

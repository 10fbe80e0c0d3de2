// The options of the book command. Both cellwright-cli, which checks them before it starts the
// book program, and the book program itself read them here, so they always agree.
#pragma once

#include <string>
#include <vector>

namespace cw {

enum class Paper { A4, Letter };

struct BookOptions {
  int gameType = 0;
  int level = 0;
  int firstNumber = 1;
  int count = 1;
  int perPage = 1;
  Paper paper = Paper::A4;
  std::string output;
};

// Reads the options that follow the command name. Throws UsageError when they are wrong.
BookOptions ParseBookOptions(const std::vector<std::string>& args);

}  // namespace cw

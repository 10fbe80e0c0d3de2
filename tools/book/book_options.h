// The options of the book command. Both cellwright-cli, which checks them before it starts the
// book program, and the book program itself read them here, so they always agree.
#pragma once

#include <string>
#include <vector>

#include "book/book_request.h"

namespace cw {

enum class Paper { A4, Letter };

// The games and layout, then where the book goes and on what paper.
struct BookOptions : BookRequest {
  Paper paper = Paper::A4;
  std::string output;
};

// Reads the options that follow the command name. Throws UsageError when they are wrong.
BookOptions ParseBookOptions(const std::vector<std::string>& args);

}  // namespace cw

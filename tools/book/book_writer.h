// Writes the book: the puzzles, each headed by its number and level, then their solutions in
// smaller grids, every page numbered.
#pragma once

#include <string>
#include <vector>

#include "tools/book/book_games.h"
#include "tools/book/book_options.h"

namespace cw {

// Writes the PDF to options.output through a temporary file, so a failure leaves any earlier
// file of that name as it was. Returns false and says why in error.
bool WriteBook(const BookOptions& options, const std::vector<BookGame>& games, std::string& error);

}  // namespace cw

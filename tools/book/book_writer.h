// Writes the book: the puzzles, each headed by its number and level, then their solutions in
// smaller grids, every page numbered.
#pragma once

#include <string>
#include <vector>

#include "tools/book/book_games.h"
#include "tools/book/book_options.h"

namespace cw {

// Writes the PDF to options.output as SafeFileWriter does: a failure leaves any earlier file of
// that name as it was, a device or FIFO is written in place, "-" is standard output. Returns
// false and says why in error.
bool WriteBook(const BookOptions& options, const std::vector<BookGame>& games, std::string& error);

}  // namespace cw

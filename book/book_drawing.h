// The book's pages: the puzzles, each headed by its number and level with its rating under it,
// then their solutions in smaller grids, every page numbered. One drawing for every paged
// device, so a PDF file and a printer get the same book.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "book/book_games.h"

class QPagedPaintDevice;

namespace cw {

struct Book {
  PuzzleType gameType = kClassic;
  int perPage = 1;
  std::vector<BookGame> games;

  // "Sudoku 1 to 12": the document's title.
  QString Title() const;
};

// Draws book on device, whose page size, margins and resolution are set already, checking
// stopped() before each page. The reason it failed, or empty (also when stopped).
QString DrawBook(QPagedPaintDevice& device, const Book& book,
                 const std::function<bool()>& stopped = {});

}  // namespace cw

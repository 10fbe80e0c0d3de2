#include "book/book_file.h"

#include <QPdfWriter>

#include "cellwright/version.h"
#include "files/safe_file_writer.h"

namespace cw {

QString WriteBookFile(const QString& path, const QPageLayout& layout, int dotsPerInch,
                      const Book& book, const std::function<bool()>& stopped) {
  SafeFileWriter file(path);
  QString why;
  if (!file.Open(why)) return why;
  QPdfWriter pdf(&file.Device());
  pdf.setCreator(QStringLiteral("Cellwright %1").arg(kVersionText));
  pdf.setTitle(book.Title());
  pdf.setResolution(dotsPerInch);
  pdf.setPageLayout(layout);
  why = DrawBook(pdf, book, stopped);
  // Stopped, the temporary goes with the writer.
  if (!why.isEmpty() || (stopped && stopped())) return why;
  if (!file.Commit(why)) return why;
  return {};
}

}  // namespace cw

// The book as a PDF file, written as SafeFileWriter writes: a failure or a stop leaves any
// earlier file of that name as it was, a device or FIFO is written in place, "-" is standard
// output.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

#include "book/book_drawing.h"

namespace cw {

// Writes book to path on pages of layout at dotsPerInch. The reason it failed, or empty; when
// stopped() turns true nothing is put in place.
QString WriteBookFile(const QString& path, const QPageLayout& layout, int dotsPerInch,
                      const Book& book, const std::function<bool()>& stopped = {});

}  // namespace cw

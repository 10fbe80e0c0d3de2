#include "tools/book/book_writer.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>

#include "cellwright/version.h"
#include "files/safe_file_writer.h"
#include "tools/book/book_layout.h"
#include "tools/book/grid_picture.h"

namespace cw {
namespace {

constexpr int kDotsPerInch = 600;
constexpr double kMarginMm = 15;

void Label(QPainter& painter, const QRectF& area, const QString& text, int flags) {
  if (area.isEmpty()) return;
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setFamily("Sans Serif");
  font.setPixelSize(std::max(1, static_cast<int>(area.height() * 0.7)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(area, flags | Qt::AlignVCenter, text);
}

// Lays the games out perPage at a time, one page after another, each page numbered.
class Pages {
 public:
  Pages(QPdfWriter& pdf, QPainter& painter) : pdf_(pdf), painter_(painter) {}

  void Add(const std::vector<BookGame>& games, const PageLayout& layout, const QString& title,
           const std::function<void(const Place&, const BookGame&)>& draw) {
    const size_t perPage = layout.places.size();
    for (size_t first = 0; first < games.size(); first += perPage) {
      if (number_ > 0) pdf_.newPage();
      ++number_;
      Label(painter_, layout.title, title, Qt::AlignHCenter);
      for (size_t k = 0; k < perPage && first + k < games.size(); ++k) {
        draw(layout.places[k], games[first + k]);
      }
      Label(painter_, layout.footer, QString::number(number_), Qt::AlignHCenter);
    }
  }

 private:
  QPdfWriter& pdf_;
  QPainter& painter_;
  int number_ = 0;
};

}  // namespace

bool WriteBook(const BookOptions& options, const std::vector<BookGame>& games, std::string& error) {
  SafeFileWriter file(QString::fromStdString(options.output));
  const auto fail = [&](const QString& why) {
    error = "cannot write '" + options.output + "': " + why.toStdString();
    return false;
  };
  QString why;
  if (!file.Open(why)) return fail(why);

  QPdfWriter pdf(&file.Device());
  pdf.setCreator(QStringLiteral("Cellwright %1").arg(kVersionText));
  pdf.setTitle(QStringLiteral("Sudoku %1 to %2")
                   .arg(options.firstNumber)
                   .arg(options.firstNumber + options.count - 1));
  pdf.setResolution(kDotsPerInch);
  pdf.setPageSize(QPageSize(options.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
  pdf.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&pdf)) return fail(QStringLiteral("the PDF could not be started"));
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF page(0, 0, pdf.width(), pdf.height());
  const int type = options.gameType;

  Pages pages(pdf, painter);
  pages.Add(games, PuzzlePage(page, options.perPage), QString(),
            [&](const Place& place, const BookGame& game) {
              Label(painter, place.heading,
                    QStringLiteral("Game %1 (%2)").arg(game.number).arg(LevelName(game.level)),
                    Qt::AlignLeft);
              Label(painter, place.note,
                    QStringLiteral("Rating %1: %2")
                        .arg(game.rating.score)
                        .arg(QString::fromStdString(logic::RatingLevel(game.rating))),
                    Qt::AlignLeft);
              DrawGrid(painter, place.grid, game.puzzle, game.puzzle, type);
            });
  pages.Add(games, SolutionPage(page, type), QStringLiteral("Solutions"),
            [&](const Place& place, const BookGame& game) {
              Label(painter, place.heading, QStringLiteral("Game %1").arg(game.number),
                    Qt::AlignLeft);
              DrawGrid(painter, place.grid, game.solution, game.puzzle, type);
            });
  if (!painter.end()) return fail(QStringLiteral("the PDF could not be finished"));
  if (!file.Commit(why)) return fail(why);
  return true;
}

}  // namespace cw

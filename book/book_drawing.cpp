#include "book/book_drawing.h"

#include <QCoreApplication>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "book/book_layout.h"
#include "book/grid_picture.h"

namespace cw {
namespace {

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

QString Text(const char* source) {
  return QCoreApplication::translate("Book", source);
}

// Lays the games out perPage at a time, one page after another, each page numbered.
class Pages {
 public:
  Pages(QPagedPaintDevice& device, QPainter& painter, const std::function<bool()>& stopped)
      : device_(device), painter_(painter), stopped_(stopped) {}

  // False once stopped.
  bool Add(const std::vector<BookGame>& games, const PageLayout& layout, const QString& title,
           const std::function<void(const Place&, const BookGame&)>& draw) {
    const size_t perPage = layout.places.size();
    for (size_t first = 0; first < games.size(); first += perPage) {
      if (stopped_ && stopped_()) return false;
      if (number_ > 0) device_.newPage();
      ++number_;
      Label(painter_, layout.title, title, Qt::AlignHCenter);
      for (size_t k = 0; k < perPage && first + k < games.size(); ++k) {
        draw(layout.places[k], games[first + k]);
      }
      Label(painter_, layout.footer, QString::number(number_), Qt::AlignHCenter);
    }
    return true;
  }

 private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
  const std::function<bool()>& stopped_;
  int number_ = 0;
};

}  // namespace

QString Book::Title() const {
  if (games.empty()) return QStringLiteral("Sudoku");
  return QStringLiteral("Sudoku %1 to %2").arg(games.front().number).arg(games.back().number);
}

QString DrawBook(QPagedPaintDevice& device, const Book& book,
                 const std::function<bool()>& stopped) {
  QPainter painter;
  if (!painter.begin(&device))
    return Text(QT_TRANSLATE_NOOP("Book", "the pages could not be started"));
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF page(0, 0, device.width(), device.height());
  const PuzzleType type = book.gameType;

  Pages pages(device, painter, stopped);
  const bool whole =
      pages.Add(book.games, PuzzlePage(page, book.perPage), QString(),
                [&](const Place& place, const BookGame& game) {
                  Label(painter, place.heading,
                        Text(QT_TRANSLATE_NOOP("Book", "Game %1 (%2)"))
                            .arg(game.number)
                            .arg(QCoreApplication::translate("Level", LevelName(game.level))),
                        Qt::AlignLeft);
                  Label(painter, place.note,
                        Text(QT_TRANSLATE_NOOP("Book", "Rating %1: %2"))
                            .arg(game.rating.score)
                            .arg(QString::fromStdString(logic::RatingLevel(game.rating))),
                        Qt::AlignLeft);
                  DrawGrid(painter, place.grid, game.puzzle, game.puzzle, type);
                }) &&
      pages.Add(book.games, SolutionPage(page, type), Text(QT_TRANSLATE_NOOP("Book", "Solutions")),
                [&](const Place& place, const BookGame& game) {
                  Label(painter, place.heading,
                        Text(QT_TRANSLATE_NOOP("Book", "Game %1")).arg(game.number), Qt::AlignLeft);
                  DrawGrid(painter, place.grid, game.solution, game.puzzle, type);
                });
  if (!painter.end() && whole)
    return Text(QT_TRANSLATE_NOOP("Book", "the pages could not be finished"));
  return {};
}

}  // namespace cw

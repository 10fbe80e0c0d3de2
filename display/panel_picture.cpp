#include "display/panel_picture.h"

#include <QPainter>
#include <QWidget>
#include <utility>
#include <vector>

#include "display/board_view.h"

namespace cw {

QImage PanelPixels(QWidget& panel) {
  // A hint on the board is for the player at the screen, never for paper or a file.
  std::vector<std::pair<BoardView*, HintMarks>> hints;
  for (BoardView* board : panel.findChildren<BoardView*>()) {
    hints.emplace_back(board, board->Hint());
    board->SetHintMarks({});
  }
  QImage pixels = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (auto& [board, marks] : hints) board->SetHintMarks(std::move(marks));
  return pixels;
}

QRectF CentredRect(QSizeF source, QSizeF target) {
  return {(target.width() - source.width()) / 2, (target.height() - source.height()) / 2,
          source.width(), source.height()};
}

QRectF FittedRect(QSizeF source, QSizeF target) {
  // Ratios in single precision, as the canvas sizes have always been computed.
  const float r = static_cast<float>(source.height() / source.width());
  const float q = static_cast<float>(target.height() / target.width());
  if (q <= r) {
    const double width = target.height() / r;
    return {(target.width() - width) / 2, 0, width, target.height()};
  }
  const double height = target.width() * r;
  return {0, (target.height() - height) / 2, target.width(), height};
}

QImage FittedOnCanvas(const QImage& picture, QSize canvas) {
  QImage image(canvas, QImage::Format_RGB32);
  // A canvas left as it was would keep bands of an earlier picture above and below this one.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Whole pixels: a picture of the canvas's size is then copied pixel for pixel, not resampled.
  const QRect target = FittedRect(picture.size(), canvas).toRect();
  if (target.size() == picture.size())
    painter.drawImage(target.topLeft(), picture);
  else
    painter.drawImage(target, picture);
  return image;
}

}  // namespace cw

#include "display/follow_mouse.h"

#include <QLabel>
#include <algorithm>

#include "display/layout_units.h"
#include "ui/colour.h"

namespace cw {
namespace {

constexpr int kInset = 30;  // twips kept between the label and the board's right and bottom
constexpr int kAbove = 5;   // twips between the label's bottom and the pointer
constexpr int32_t kDarkBlue = 0xC00000;
constexpr double kPoints = 9.75;

QSize TwipsSize(QSize pixels) {
  return {Twips(pixels.width()), Twips(pixels.height())};
}

}  // namespace

QPoint FollowLabelCorner(QPoint pointer, QSize label, QSize board) {
  const int left = std::min(pointer.x(), board.width() - kInset - label.width());
  const int top =
      std::min(pointer.y() - label.height() - kAbove, board.height() - kInset - label.height());
  return {left, top};
}

FollowMouse::FollowMouse(QWidget& board)
    : QObject(&board), board_(board), label_(new QLabel(&board)) {
  QFont font(QStringLiteral("Tahoma"));
  font.setBold(true);
  font.setPixelSize(PointsToPixels(kPoints));
  label_->setFont(font);
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, ui::ToQColor(kDarkBlue));
  label_->setPalette(palette);
  label_->setAttribute(Qt::WA_TranslucentBackground);
  // Clicks go through the label to the cell below it.
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label_->hide();
  rest_.setSingleShot(true);
  rest_.setInterval(kRestMs);
  connect(&rest_, &QTimer::timeout, this, [this] { Hide(); });
}

void FollowMouse::Follow(QPoint pointer, const QString& caption, bool shown) {
  if (label_->text() != caption) {
    label_->setText(caption);
    label_->adjustSize();
  }
  const QPoint corner = FollowLabelCorner(pointer * kTwipsPerPixel, TwipsSize(label_->size()),
                                          TwipsSize(board_.size()));
  label_->move(Pixels(corner.x()), Pixels(corner.y()));
  label_->setVisible(shown);
  rest_.start();
}

void FollowMouse::MoveCorner(QPoint pointer) {
  label_->move(pointer);
}

void FollowMouse::Hide() {
  label_->hide();
}

bool FollowMouse::Visible() const {
  return !label_->isHidden();
}

QString FollowMouse::Caption() const {
  return label_->text();
}

QRect FollowMouse::Geometry() const {
  return label_->geometry();
}

}  // namespace cw

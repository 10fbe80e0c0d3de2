#include "ui/light_item.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/colour.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

namespace cw::ui {
LightItem::LightItem(const LightItem& other)
    : Geometry(other), Name(other.Name), Index(other.Index), visible_(other.visible_) {}

LightItem::~LightItem() {
  if (owner_) owner_->Remove(*this);
}

void LightItem::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (owner_) owner_->Touch(Bounds());
}

void LightItem::BringToFront() {
  if (owner_) owner_->Restack(*this, true);
}

void LightItem::SendToBack() {
  if (owner_) owner_->Restack(*this, false);
}

QRect LightItem::Bounds() const {
  return PixelRect(Left(), Top(), Width(), Height());
}

void LightItem::Changed() {
  if (owner_ && visible_) owner_->Touch(Bounds());
}

void Label::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (autoSize_) FitCaption();
  Changed();
}

void Label::SetForeColor(int32_t colour) {
  if (colour == foreColor_) return;
  foreColor_ = colour;
  Changed();
}

void Label::SetBackColor(int32_t colour) {
  if (colour == backColor_) return;
  backColor_ = colour;
  Changed();
}

void Label::SetFontName(const QString& name) {
  font_.setFamily(name);
  if (autoSize_) FitCaption();
  Changed();
}

void Label::SetFontSize(double points) {
  fontSize_ = points;
  font_.setPixelSize(PointsToPixels(points));
  if (autoSize_) FitCaption();
  Changed();
}

void Label::SetFontBold(bool bold) {
  font_.setBold(bold);
  if (autoSize_) FitCaption();
  Changed();
}

void Label::SetBorder(bool border) {
  border_ = border;
  Changed();
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Changed();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Changed();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) FitCaption();
}

void Label::FitCaption() {
  const QFontMetrics metrics(font_);
  const int width = ToTwips(metrics.horizontalAdvance(caption_) + 2);
  const int height = ToTwips(metrics.height());
  const int left = alignment_ == Alignment::kRight ? Left() + Width() - width : Left();
  Move(left, Top(), width, height);
}

void Label::Paint(QPainter& painter) const {
  const QRect box = Bounds();
  if (!transparent_) painter.fillRect(box, ToQColor(backColor_));
  if (border_) {
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
  if (caption_.isEmpty()) return;
  Qt::Alignment flags = Qt::AlignVCenter;
  switch (alignment_) {
    case Alignment::kLeft:
      flags |= Qt::AlignLeft;
      break;
    case Alignment::kRight:
      flags |= Qt::AlignRight;
      break;
    case Alignment::kCentre:
      flags |= Qt::AlignHCenter;
      break;
  }
  painter.setFont(font_);
  painter.setPen(ToQColor(foreColor_));
  painter.drawText(box, static_cast<int>(flags), caption_);
}

void Line::SetPoints(int x1, int y1, int x2, int y2) {
  Changed();
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // Moving repaints the new place.
  Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void Line::SetBorderColor(int32_t colour) {
  colour_ = colour;
  Changed();
}

void Line::SetBorderWidth(int pixels) {
  Changed();
  widthPixels_ = pixels;
  Changed();
}

// The line is widthPixels_ thick across its direction, the last of those pixels on the pixel
// its coordinate names, so a line on a board's last pixel stays inside the board.
QRect Line::Bounds() const {
  const int x1 = ToPixels(std::min(x1_, x2_));
  const int y1 = ToPixels(std::min(y1_, y2_));
  const int x2 = ToPixels(std::max(x1_, x2_));
  const int y2 = ToPixels(std::max(y1_, y2_));
  const int reach = widthPixels_ - 1;
  if (x1 == x2) return QRect(QPoint(x1 - reach, y1), QPoint(x2, y2));
  return QRect(QPoint(x1, y1 - reach), QPoint(x2, y2));
}

void Line::Paint(QPainter& painter) const {
  painter.fillRect(Bounds(), ToQColor(colour_));
}

void Picture::SetBackColor(int32_t colour) {
  backColor_ = colour;
  Changed();
}

void Picture::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  Changed();
}

void Picture::SetOpaque(bool opaque) {
  opaque_ = opaque;
  Changed();
}

void Picture::Paint(QPainter& painter) const {
  const QRect box = Bounds();
  if (opaque_) painter.fillRect(box, ToQColor(backColor_));
  if (picture_.isNull()) return;
  painter.save();
  painter.setClipRect(box);
  painter.drawPixmap(box.topLeft(), picture_);
  painter.restore();
}

}  // namespace cw::ui

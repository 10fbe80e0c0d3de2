#include "ui/picture_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/colour.h"
#include "ui/twips.h"

namespace cw::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox() {
  for (LightItem* item : items_) item->owner_ = nullptr;
}

void PictureBox::SetBackColor(int32_t colour) {
  backColor_ = colour;
  update();
}

void PictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureBox::Add(LightItem& item) {
  if (item.owner_) item.owner_->Remove(item);
  item.owner_ = this;
  item.z_ = ++top_;
  item.order_ = ++added_;
  items_.push_back(&item);
  Touch(item.Bounds());
}

void PictureBox::Remove(LightItem& item) {
  if (item.owner_ != this) return;
  Touch(item.Bounds());
  items_.erase(std::find(items_.begin(), items_.end(), &item));
  item.owner_ = nullptr;
}

void PictureBox::Restack(LightItem& item, bool front) {
  item.z_ = front ? ++top_ : --bottom_;
  sorted_ = false;
  if (item.visible_) Touch(item.Bounds());
}

// Many items change between two paints (every cell while a puzzle is made): one growing
// rectangle asks Qt for a repaint only when it grows.
void PictureBox::Touch(const QRect& pixels) {
  if (pending_.contains(pixels)) return;
  pending_ |= pixels;
  update(pending_);
}

const std::vector<LightItem*>& PictureBox::ItemsInZOrder() const {
  if (!sorted_) {
    std::sort(items_.begin(), items_.end(), [](const LightItem* a, const LightItem* b) {
      return a->z_ != b->z_ ? a->z_ < b->z_ : a->order_ < b->order_;
    });
    sorted_ = true;
  }
  return items_;
}

LightItem* PictureBox::ItemAt(QPoint pixel) const {
  const auto& items = ItemsInZOrder();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if ((*it)->visible_ && (*it)->Bounds().contains(pixel)) return *it;
  }
  return nullptr;
}

void PictureBox::paintEvent(QPaintEvent* event) {
  pending_ = QRect();
  QPainter painter(this);
  // A picture wider than the box stays inside it, also where the painting is recorded for
  // paper, which keeps no clip of the box's own.
  painter.setClipRect(rect());
  const QRect dirty = event->rect();
  painter.fillRect(dirty, ToQColor(backColor_));
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  for (const LightItem* item : ItemsInZOrder()) {
    if (item->visible_ && item->Bounds().intersects(dirty)) item->Paint(painter);
  }
}

void PictureBox::Route(QMouseEvent* event, bool press) {
  const QPoint pixel = event->position().toPoint();
  LightItem* item = ItemAt(pixel);
  if (item && !item->HasEvents()) item = nullptr;
  int x = ToTwips(pixel.x());
  int y = ToTwips(pixel.y());
  if (item) {
    x -= item->Left();
    y -= item->Top();
  }
  if (press) {
    emit MouseDown(item, event->button(), event->modifiers(), x, y);
  } else {
    emit MouseMove(item, event->buttons(), event->modifiers(), x, y);
  }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  Route(event, true);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  Route(event, false);
}

}  // namespace cw::ui

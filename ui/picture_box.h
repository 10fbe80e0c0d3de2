// A picture box: a window with a back colour and an optional picture, which paints its
// lightweight items in z-order in one pass and sends each mouse event to the topmost visible
// item under the pointer, or to itself when there is none.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "ui/light_item.h"

namespace cw::ui {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  void SetBackColor(int32_t colour);
  // Drawn at the top-left corner, under every item.
  void SetPicture(const QPixmap& picture);

  // The box paints and routes events to the item until it is removed or destroyed.
  void Add(LightItem& item);
  void Remove(LightItem& item);

  // The topmost visible item whose bounds contain the point (pixels), or null.
  LightItem* ItemAt(QPoint pixel) const;
  // Items in painting order, bottom first.
  const std::vector<LightItem*>& ItemsInZOrder() const;

 signals:
  // item is null when the event is for the box itself; x and y are twips relative to item
  // (or to the box).
  void MouseDown(cw::ui::LightItem* item, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                 int x, int y);
  void MouseMove(cw::ui::LightItem* item, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                 int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  friend class LightItem;
  void Restack(LightItem& item, bool front);
  void Touch(const QRect& pixels);
  void Route(QMouseEvent* event, bool press);

  QRect pending_;  // the part a repaint has been asked for since the last paint
  int32_t backColor_ = 0xFFFFFF;
  QPixmap picture_;
  mutable std::vector<LightItem*> items_;
  mutable bool sorted_ = true;
  int64_t top_ = 0, bottom_ = 0, added_ = 0;
};

}  // namespace cw::ui

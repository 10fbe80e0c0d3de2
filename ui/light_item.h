// Lightweight controls: labels, lines and pictures that a PictureBox paints and hit-tests
// itself, so that thousands of them (every candidate mark of a Super board) cost no window
// each. Geometry is in twips relative to the PictureBox.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <cstdint>

#include "ui/twips_geometry.h"

class QPainter;

namespace cw::ui {

class PictureBox;

class LightItem : public Geometry {
 public:
  LightItem() = default;
  // A copy has the same properties but belongs to no PictureBox until added to one.
  LightItem(const LightItem& other);
  LightItem& operator=(const LightItem&) = delete;
  ~LightItem() override;

  // The control array and element this item stands for; event handlers use them.
  QString Name;
  int Index = 0;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  void BringToFront();
  void SendToBack();

  // The pixels the item covers in its PictureBox.
  virtual QRect Bounds() const;
  // False for items that hide what lies below them but pass their mouse events to the box.
  virtual bool HasEvents() const { return true; }
  virtual void Paint(QPainter& painter) const = 0;

 protected:
  // Asks the PictureBox to repaint what the item covers.
  void Changed();
  void WillMove() override { Changed(); }
  void Moved() override { Changed(); }

 private:
  friend class PictureBox;
  PictureBox* owner_ = nullptr;
  bool visible_ = true;
  int64_t z_ = 0;
  int64_t order_ = 0;
};

class Label : public LightItem {
 public:
  enum class Alignment { kLeft, kRight, kCentre };

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  int32_t ForeColor() const { return foreColor_; }
  void SetForeColor(int32_t colour);
  int32_t BackColor() const { return backColor_; }
  void SetBackColor(int32_t colour);
  QString FontName() const { return font_.family(); }
  void SetFontName(const QString& name);
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  const QFont& Font() const { return font_; }

  bool Border() const { return border_; }
  void SetBorder(bool border);
  void SetAlignment(Alignment alignment);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // Sized to the caption: Width and Height follow the text. A right-aligned label keeps its
  // right edge, any other its left edge.
  void SetAutoSize(bool autoSize);

  void Paint(QPainter& painter) const override;

 private:
  void FitCaption();
  QString caption_;
  int32_t foreColor_ = 0;
  int32_t backColor_ = 0xFFFFFF;
  QFont font_;
  double fontSize_ = 8.25;
  bool border_ = false;
  Alignment alignment_ = Alignment::kLeft;
  bool transparent_ = false;
  bool autoSize_ = false;
};

// A straight line from (X1, Y1) to (X2, Y2), drawn BorderWidth pixels wide.
class Line : public LightItem {
 public:
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetPoints(int x1, int y1, int x2, int y2);
  int32_t BorderColor() const { return colour_; }
  void SetBorderColor(int32_t colour);
  void SetBorderWidth(int pixels);

  QRect Bounds() const override;
  bool HasEvents() const override { return false; }
  void Paint(QPainter& painter) const override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int32_t colour_ = 0;
  int widthPixels_ = 1;
};

// A rectangle filled with a back colour (unless transparent) and a picture at its top-left.
class Picture : public LightItem {
 public:
  void SetBackColor(int32_t colour);
  void SetPicture(const QPixmap& picture);
  const QPixmap& Image() const { return picture_; }
  void SetOpaque(bool opaque);

  void Paint(QPainter& painter) const override;

 private:
  int32_t backColor_ = 0xFFFFFF;
  QPixmap picture_;
  bool opaque_ = true;
};

}  // namespace cw::ui

// Left, Top, Width and Height in twips, shared by window controls and lightweight items.
#pragma once

namespace cw::ui {

class Geometry {
 public:
  virtual ~Geometry() = default;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { Move(left, top_, width_, height_); }
  void SetTop(int top) { Move(left_, top, width_, height_); }
  void SetWidth(int width) { Move(left_, top_, width, height_); }
  void SetHeight(int height) { Move(left_, top_, width_, height); }
  void Move(int left, int top, int width, int height) {
    WillMove();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Moved();
  }

 protected:
  Geometry() = default;
  Geometry(const Geometry&) = default;
  Geometry& operator=(const Geometry&) = delete;
  virtual void WillMove() {}
  virtual void Moved() {}

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace cw::ui

// The window's layout numbers are twips, 1440 to an inch: 15 to a pixel at 96 pixels per inch,
// the logical resolution Qt gives every screen (it scales for denser ones). They are turned into
// pixels here, where a control is placed or the board is painted, and nowhere else.
#pragma once

#include <QRect>

namespace cw {

inline constexpr int kTwipsPerPixel = 15;

// A rectangle in twips.
struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// Nearest pixel of a twips coordinate (halves away from zero).
constexpr int Pixels(double twips) {
  const double px = twips / kTwipsPerPixel;
  return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}
constexpr int Twips(int pixels) {
  return pixels * kTwipsPerPixel;
}
// Font sizes are points at 96 pixels per inch, so a size means the same on every screen.
constexpr int PointsToPixels(double points) {
  const int px = static_cast<int>(points * 4 / 3 + 0.5);
  return px < 1 ? 1 : px;
}

// The pixels covered by a twips rectangle. Both edges are rounded, so two rectangles that
// overlap by 15 twips share exactly one pixel column or row.
constexpr QRect PixelRect(int left, int top, int width, int height) {
  const int l = Pixels(left);
  const int t = Pixels(top);
  return {l, t, Pixels(left + width) - l, Pixels(top + height) - t};
}
constexpr QRect PixelRect(const TwipsRect& r) {
  return PixelRect(r.left, r.top, r.width, r.height);
}

}  // namespace cw

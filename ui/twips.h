// Geometry is kept in twips, as the layout computes it; 15 twips are one pixel. Conversion to
// pixels happens only where a control is placed or painted.
#pragma once

#include <QRect>

namespace cw::ui {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel of a twips coordinate (halves away from zero).
inline int ToPixels(double twips) {
  const double px = twips / kTwipsPerPixel;
  return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}
// Font sizes are points at 96 pixels per inch, so a size means the same on every screen.
inline int PointsToPixels(double points) {
  const int px = static_cast<int>(points * 4 / 3 + 0.5);
  return px < 1 ? 1 : px;
}
inline int ToTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}

// The pixels covered by a twips rectangle. Both edges are rounded, so two rectangles that
// overlap by 15 twips share exactly one pixel column or row.
inline QRect PixelRect(int left, int top, int width, int height) {
  const int l = ToPixels(left);
  const int t = ToPixels(top);
  return {l, t, ToPixels(left + width) - l, ToPixels(top + height) - t};
}

}  // namespace cw::ui

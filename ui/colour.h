// Colours are stored as 24-bit values packed red + 256 * green + 65536 * blue.
#pragma once

#include <QColor>
#include <cstdint>

namespace cw::ui {

inline QColor ToQColor(int32_t packed) {
  return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}
inline int32_t FromQColor(const QColor& colour) {
  return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

}  // namespace cw::ui

// The pictures shipped with the program: banner, logo, pause cover and toolbar icons.
#pragma once

#include <QPixmap>

namespace cw {

// A picture by its file name, e.g. "banner.png".
QPixmap Picture(const char* name);

}  // namespace cw

// The pictures shipped with the program: banner, logo, pause cover, toolbar icons and the
// program's icon.
#pragma once

#include <QPixmap>

namespace cw {

// A picture by its file name, e.g. "banner.png".
QPixmap Picture(const char* name);
// The program's icon, drawn from its SVG at size x size pixels.
QPixmap ProgramIcon(int size);

}  // namespace cw

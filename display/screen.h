// The height of the screen the window is on, which decides the size of Super cells.
#pragma once

namespace cw {

// The screen height in pixels: small Super cells are used at 600 or less.
int ScreenHeightPixels();
// Makes ScreenHeightPixels report a fixed height (0 restores the real screen). For tests.
void SetScreenHeightForTests(int pixels);

}  // namespace cw

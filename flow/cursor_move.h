// Where a key moves the keyboard cursor on an n-by-n board: the arrows one cell, stopping at the
// edges; Home and End to the ends of the row.
#pragma once

namespace cw {

// The cell the cursor moves to from cell t, or -1 when key does not move the cursor.
int CursorMove(int t, int n, int key);

}  // namespace cw
